/*
 * Keeps unlocks, token counts, price multipliers and offer times in the settings store, while the
 * worn skin is held by the meta context. AddUnlockToken may raise the rarity's price, then either
 * stores one more token or goes on to UnlockSkin, which announces and stores the unlock and can
 * put the skin on. ChangeSkin touches only the meta context; SaveCurrentSkinSystem later writes
 * the name under CurrentSkinKey.
 */
#include "_Game/Sources/Features/Skins/Services/SkinService.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Log.h"
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"
#include "_Game/Sources/Features/Skins/Components/SkinComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"
#include "_KelmaroCommon/Scripts/Storage/StoredRange.h"

#include <algorithm>
#include <limits>

namespace Kelmaro {

namespace {

constexpr int64_t LargestInt = std::numeric_limits<int>::max();

std::string UnlockedKey(const Skin& skin) {
    // The asset's name is part of the key, so a renamed skin reads as locked until it is unlocked
    // again.
    return "kel.unlockedSkin" + skin.name();
}

std::string TokensKey(const Skin& skin) {
    return "kel.skinUnlockTokens" + skin.name();
}

std::string MultiplierKey(Rarity rarity) {
    return "kel.skinPriceMultiplier" + std::string(Engine::EnumName(rarity));
}

std::string DelayKey(Rarity rarity) {
    return "kel.skinRVDelay" + std::string(Engine::EnumName(rarity));
}

} // namespace

SkinService::SkinService(Contexts& contexts, SkinsConfig& config, Common::IStorageService& storage,
                         ResourceService& resources)
    : _contexts(contexts), _config(config), _storage(storage), _resources(resources) {}

void SkinService::UnlockSkin(const Engine::Ref<Skin>& skin, bool autoEquip) {
    // Asked before the unlock is stored below; afterwards IsUnlocked would answer true and no
    // unlock would be announced.
    if (skin != _config.defaultSkin && !IsUnlocked(skin)) {
        _contexts.meta().CreateEntity().AddSkinUnlocked(skin);
    }
    _storage.SetBool(UnlockedKey(*skin), true);
    if (autoEquip) {
        ChangeSkin(skin);
    }
}

void SkinService::ChangeSkin(const Engine::Ref<Skin>& skin) {
    _contexts.meta().ReplaceCurrentSkin(skin);
}

void SkinService::ChangeSkin(std::string_view name) {
    // Equipping a name that no skin has would leave the character wearing nothing.
    if (const Engine::Ref<Skin> skin = GetSkinByName(name)) {
        ChangeSkin(skin);
    } else {
        Engine::Log::Error("No skin is named \"{}\"; the worn skin stays.", name);
    }
}

Engine::Ref<Skin> SkinService::GetSkinByName(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_config.skins, [&](const Engine::Ref<Skin>& skin) { return skin->name() == name; });
    return found == _config.skins.end() ? Engine::Ref<Skin>() : *found;
}

Engine::Ref<Skin> SkinService::GetDefaultSkin() const {
    return _config.defaultSkin;
}

Engine::Ref<Skin> SkinService::GetCurrent() const {
    MetaContext& meta = _contexts.meta();
    // A component that holds a null skin counts as nothing worn, too.
    return meta.hasCurrentSkin() && meta.currentSkin().value ? meta.currentSkin().value : _config.defaultSkin;
}

bool SkinService::IsCurrent(const Engine::Ref<Skin>& skin) const {
    MetaContext& meta = _contexts.meta();
    // No fallback here, unlike GetCurrent: while no current skin is set, even the default one is
    // not current.
    return meta.hasCurrentSkin() && meta.currentSkin().value == skin;
}

bool SkinService::IsUnlocked(const Engine::Ref<Skin>& skin) const {
    return _storage.GetBool(UnlockedKey(*skin), false);
}

int SkinService::Multiplier(Rarity rarity) const {
    return Common::GetIntWithin(_storage, MultiplierKey(rarity), 1, 1, static_cast<int>(LargestInt));
}

int SkinService::GetSkinCost(Rarity rarity) const {
    // Multiplied in 64 bits, since the product of two ints can overflow an int; a multiplier of 4
    // and a base price of 500 give 2000.
    const int64_t cost = int64_t{Multiplier(rarity)} * _config.baseSkinPrice;
    return static_cast<int>(std::min(cost, LargestInt));
}

void SkinService::IncrementSkinConst(Rarity rarity) {
    // Successive calls take the multiplier through 1, 2, 4 and 8; from 1073741824 the double is
    // one above the largest int and is cut back to it.
    const int64_t doubled = int64_t{Multiplier(rarity)} * 2;
    _storage.SetInt(MultiplierKey(rarity), static_cast<int>(std::min(doubled, LargestInt)));
}

std::vector<Engine::Ref<Skin>> SkinService::GetSkinsWithRarity(Rarity rarity) const {
    std::vector<Engine::Ref<Skin>> found;
    std::ranges::copy_if(_config.skins, std::back_inserter(found),
                         [&](const Engine::Ref<Skin>& skin) { return skin->rarity == rarity; });
    return found;
}

std::vector<Engine::Ref<Skin>> SkinService::GetNotOwnedSkinsWithType(Rarity rarity) const {
    std::vector<Engine::Ref<Skin>> found = GetSkinsWithRarity(rarity);
    std::erase_if(found, [&](const Engine::Ref<Skin>& skin) { return IsUnlocked(skin); });
    return found;
}

int SkinService::LockedSkinCount(Rarity rarity) const {
    return static_cast<int>(GetNotOwnedSkinsWithType(rarity).size());
}

void SkinService::AddUnlockToken(const Engine::Ref<Skin>& skin, bool isRV) {
    if (!isRV) {
        IncrementSkinConst(skin->rarity);
    }
    const int tokens = GetUnlockTokens(skin);
    // With unlockTokens at 3, the first two calls store 1 and 2, and the third finds 2 + 1 < 3
    // false and unlocks; the stored count stays at 2.
    if (skin->unlockTokens > 1 && tokens + 1 < skin->unlockTokens) {
        _storage.SetInt(TokensKey(*skin), tokens + 1);
        return;
    }
    UnlockSkin(skin, true);
}

int SkinService::GetUnlockTokens(const Engine::Ref<Skin>& skin) const {
    return Common::GetIntWithin(_storage, TokensKey(*skin), 0, 0, Common::LargestStoredCount);
}

void SkinService::SetRVDelay(Rarity rarity) {
    // Stores the moment the delay ends, not its length, so 5 minutes become now plus 300 seconds
    // and keep running while the game is closed.
    _storage.SetDate(DelayKey(rarity), Engine::Time::utcNow().AddSeconds(_config.skinRVDelayMinutes * 60.0));
}

Engine::DateTime SkinService::GetRVDelay(Rarity rarity) const {
    return _storage.GetDate(DelayKey(rarity));
}

} // namespace Kelmaro
