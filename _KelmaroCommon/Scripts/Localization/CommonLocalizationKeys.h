/*
 * Gives compile-time names to the codes of shared interface texts, so that callers need not repeat
 * the string literals. A value is meant as the code argument of the lookups in
 * LocalizationService, which compare it exactly with the codes of the table's rows. The members
 * are static and constexpr, hence implicitly inline, and the header can be included in many places
 * without duplicate definitions.
 */
#pragma once

#include <string_view>

namespace Kelmaro::Common {

/// The codes of the interface texts that most games of the studio share.
struct CommonLocalizationKeys {
    // The value is what the lookup sees, not the member's name. Renaming a member touches only its
    // callers, while changing a value also needs the same change in the table's row, or the lookup
    // finds nothing.
    static constexpr std::string_view add = "add";
    static constexpr std::string_view bestScore = "best_score";
    // The capital letter is part of the code. The lookup is case-sensitive, so "cancel" would be
    // another code.
    static constexpr std::string_view cancel = "Cancel";
    static constexpr std::string_view syncDevice = "sync_device";
    static constexpr std::string_view isSynced = "is_synced";
    static constexpr std::string_view cloudSyncBtn = "cloud_sync_btn";
    static constexpr std::string_view localSyncBtn = "local_sync_btn";
    // Here and in the next line the member and its code are spelled differently. Callers write the
    // member's spelling, and the table's row must carry the code's.
    static constexpr std::string_view cloudSycnWarning = "cloud_sync_warning";
    static constexpr std::string_view localSycnWarning = "local_sync_warning";
    static constexpr std::string_view syncWarningHeader = "sync_warning_header";
    static constexpr std::string_view syncHeader = "sync_header";
    static constexpr std::string_view syncMessage = "sync_message";
    static constexpr std::string_view coinReward = "coin_reward";
    // A separate code from "coin_reward" above, so each of the two needs a row of its own.
    static constexpr std::string_view coinAward = "coin_award";
    static constexpr std::string_view coinAwardDsc = "coin_award_dsc";
    static constexpr std::string_view commercialBreak = "commercial_break";
    static constexpr std::string_view confirmBuy = "confirm_buy";
    static constexpr std::string_view credits = "credits";
    static constexpr std::string_view getNow = "get_now";
    static constexpr std::string_view inappErrorHeader = "inapp_error_header";
    static constexpr std::string_view inappErrorMsg = "inapp_error_msg";
    // Codes are matched whole, never by prefix: "level_up", "level_up_award" and "level" are three
    // unrelated entries to the lookup.
    static constexpr std::string_view levelUp = "level_up";
    static constexpr std::string_view levelUpAward = "level_up_award";
    // The codes for no, ok and yes are in upper case. That is the spelling of the code alone; the
    // letters that the player sees come from the row's text.
    static constexpr std::string_view no = "NO";
    static constexpr std::string_view ok = "OK";
    static constexpr std::string_view yes = "YES";
    static constexpr std::string_view nextQuestIn = "next_quest_in";
    static constexpr std::string_view questResetContent = "quest_reset_content";
    static constexpr std::string_view questResetHeader = "quest_reset_header";
    static constexpr std::string_view settings = "settings";
    static constexpr std::string_view shop = "shop";
    static constexpr std::string_view coinsStoreHeader = "coins_store_header";
    static constexpr std::string_view noCoins = "no_coins";
    static constexpr std::string_view tapToContinue = "tap_to_continue";
    static constexpr std::string_view tapToStart = "tap_to_start";
    static constexpr std::string_view version = "version";
    static constexpr std::string_view pleaseWait = "please_wait";
    static constexpr std::string_view privacyPolicy = "privacy_policy";
    static constexpr std::string_view options = "options";
    // The code has one letter more than the member's name, so a search for one spelling does not
    // find the other.
    static constexpr std::string_view achivements = "achievements";
    // This code and the next mix capitals and small letters, and the table must repeat them
    // exactly.
    static constexpr std::string_view confirmExitHeader = "Confirm_Exit_header";
    static constexpr std::string_view confirmExitContent = "Confirm_Exit_content";
    // The trailing underscore is needed because "or" is a reserved word in C++, another way to
    // write ||. The code itself has no underscore.
    static constexpr std::string_view or_ = "or";
    static constexpr std::string_view newQuest = "new_quest";
    static constexpr std::string_view confirm = "confirm";
    static constexpr std::string_view music = "music";
    static constexpr std::string_view playerId = "player_id";
    static constexpr std::string_view notifications = "notifications";
    static constexpr std::string_view attentionHdr = "attention_hdr";
    static constexpr std::string_view doubleText = "double_text";
    static constexpr std::string_view operationCanceled = "operation_canceled";
    static constexpr std::string_view level = "level";
    static constexpr std::string_view score = "score";
    static constexpr std::string_view total = "total";
    // Distinct from "best_score" above; a text changed in one row leaves the other as it was.
    static constexpr std::string_view highscore = "highscore";
    static constexpr std::string_view sfx = "sfx";
    static constexpr std::string_view rateContent = "rate_content";
    static constexpr std::string_view rateHdr = "rate_hdr";
    static constexpr std::string_view claim = "claim";
    static constexpr std::string_view disableAds = "disable_ads";
    // The suffix keeps the member clear of the keyword "continue"; the code goes without it.
    static constexpr std::string_view continueText = "continue";
    static constexpr std::string_view buyOfferContent = "buy_offer_content";
    static constexpr std::string_view play = "play";
    static constexpr std::string_view nextIn = "next_in";
    // These short codes look like finished labels but still go through the table. Without a row
    // for "H", the lookup by code alone returns "[no code]H".
    static constexpr std::string_view timeH = "H";
    static constexpr std::string_view timeMin = "MIN";
    static constexpr std::string_view timeSec = "SEC";
    static constexpr std::string_view reviveAdInfo = "revive_ad_info";
    static constexpr std::string_view maxLevel = "max_level";
    static constexpr std::string_view xpTooltip = "xp_tooltip";
    static constexpr std::string_view initialOfferHdr = "initial_offer_hdr";
    static constexpr std::string_view getIt = "get_it";
    static constexpr std::string_view switchToShop = "switch_to_shop";
    static constexpr std::string_view sponsor = "sponsor";
    static constexpr std::string_view removeAdsContent = "remove_ads_content";
    static constexpr std::string_view popupRate = "popup_rate";
    static constexpr std::string_view popupLater = "popup_later";
    static constexpr std::string_view popupDecline = "popup_decline";
    static constexpr std::string_view payCurrency = "pay_currency";
    // The code shares little with the member's name, so look for the value, not the name, when
    // searching the table for this row.
    static constexpr std::string_view gameOverCoins = "GAMEOVER_COINS_COLLECTED";
};

} // namespace Kelmaro::Common
