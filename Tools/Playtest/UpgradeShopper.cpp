/*
 * Runs the shopping as a small state machine: each call of Shop gives the hand at most one step,
 * and the next call looks at the screen afresh. Popups come first, then purchases, then the way
 * back to the play page. Each purchase is counted late, by comparing the progress read before the
 * tap with the progress at a later call. BeginVisit must reset the flags before each visit, or
 * Shop goes on returning false.
 */
#include "Tools/Playtest/UpgradeShopper.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Text.h"
#include "Tools/Playtest/Hand.h"
#include "Tools/Playtest/Touch.h"

#include <fmt/core.h>

#include <charconv>
#include <climits>

namespace Playtest {
namespace {

/// One upgrade on offer, as its button shows it.
struct Offer {
    Engine::Ref<Engine::Button> button;
    int price = 0;
    /// Stat levels first at equal prices, the least bought stat first among them.
    int order = 0;
};

/// The number a label shows, such as a price or "Lvl. 2"; empty for anything else, "MAX" included.
std::optional<int> NumberIn(const Engine::GameObject& object, std::string_view path) {
    const Engine::Ref<Engine::Transform> found = object.transform()->Find(path);
    const Engine::Ref<Engine::Text> label = found ? found->gameObject()->GetComponent<Engine::Text>() : nullptr;
    if (!label) {
        return std::nullopt;
    }
    const std::string& text = label->text();
    // Reading starts at the first digit and stops at the next character that is not one, so "Lvl.
    // 2" gives 2.
    const size_t digits = text.find_first_of("0123456789");
    if (digits == std::string::npos) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data() + digits, text.data() + text.size(), value);
    return value;
}

void AddOffers(std::vector<Offer>& offers, std::string_view className, std::string_view pricePath,
               std::string_view levelPath, int rank) {
    for (const Engine::Ref<Engine::GameObject>& object : ObjectsOf(className)) {
        const Engine::Ref<Engine::Button> button = object->GetComponent<Engine::Button>();
        const std::optional<int> price = NumberIn(*object, pricePath);
        if (!button || !button->IsReachable() || !price) {
            continue;
        }
        const int level = levelPath.empty() ? 0 : NumberIn(*object, levelPath).value_or(0);
        // Rank outweighs level while levels stay below 1000: a stat at level 7 gets 7, a simple
        // upgrade 1000, and the lower order wins.
        offers.push_back({button, *price, rank * 1000 + level});
    }
}

// Progress that cannot be read counts as no coins, so nothing with a price above 0 is bought.
int Coins() {
    const std::optional<Progress> progress = Progress::Read();
    return progress ? progress->coins : 0;
}

} // namespace

void UpgradeShopper::BeginVisit() {
    _pageOpened = false;
    _done = false;
    _backOnPlayPage = false;
    // A snapshot left from before is dropped, so that coins gained or spent between visits are not
    // taken for a purchase.
    _beforePurchase.reset();
}

bool UpgradeShopper::Shop(Hand& hand) {
    if (_backOnPlayPage) {
        return false;
    }
    // Settles the tap of the previous call before anything else can change the coins or levels.
    CountPurchase();
    // A level-up or a new perk announces itself over the page; its button answers after a moment.
    for (const std::string_view popup : {"LevelUpPopupWidget", "RewardPopupWidget"}) {
        for (const Engine::Ref<Engine::GameObject>& object : ObjectsOf(popup)) {
            const Engine::Ref<Engine::CanvasGroup> group = object->GetComponent<Engine::CanvasGroup>();
            // A popup object may be active yet invisible; only one with a group of alpha above 0
            // holds up the shopping.
            if (!group || group->alpha <= 0) {
                continue;
            }
            for (const Engine::Ref<Engine::Button>& close : object->GetComponentsInChildren<Engine::Button>()) {
                if (close->IsReachable()) {
                    hand.Tap(ScreenCentreOf(*close->gameObject()));
                    hand.Wait(PageFrames);
                    return true;
                }
            }
            // The popup shows but none of its buttons answers yet, so the shopping waits under it.
            hand.Wait(1);
            return true;
        }
    }
    if (!_done && _buys) {
        std::vector<Offer> offers;
        AddOffers(offers, "StatButtonWidget", "Price/Amount", "Level", 0);
        AddOffers(offers, "SimpleUpgradeHealthButton", "Price", "", 1);
        AddOffers(offers, "SimpleUpgradeDamageButton", "Price", "", 1);
        if (offers.empty() && !_pageOpened) {
            // Set before the tap, so the tab is tried once a visit. If it cannot be pressed, the
            // empty list leads on to the end of the shopping.
            _pageOpened = true;
            if (TapTab("Upgrades", hand)) {
                return true;
            }
        }
        const int coins = Coins();
        const Offer* best = nullptr;
        for (const Offer& offer : offers) {
            // With 50 coins and offers at 80, 30 (order 3) and 30 (order 1), the first is too dear
            // and the last wins on order.
            if (offer.price <= coins &&
                (!best || offer.price < best->price || (offer.price == best->price && offer.order < best->order))) {
                best = &offer;
            }
        }
        if (best) {
            _beforePurchase = Progress::Read();
            hand.Tap(ScreenCentreOf(*best->button->gameObject()));
            hand.Wait(PurchaseFrames);
            return true;
        }
        _done = true;
    }
    // Set whether or not the tab can be pressed: after a tap the next call returns false, and
    // without one this call does.
    _backOnPlayPage = true;
    return TapTab("Play", hand);
}

void UpgradeShopper::WatchForPurchase() {
    // Must come before the new snapshot, which would overwrite one not yet compared.
    CountPurchase();
    _beforePurchase = Progress::Read();
}

void UpgradeShopper::CountPurchase() {
    if (!_beforePurchase) {
        return;
    }
    const std::optional<Progress> after = Progress::Read();
    if (after) {
        // From 300 coins and 4 upgrades in all to 250 coins and 5, this gives 1 upgrade and 50
        // paid.
        const int upgrades =
            after->statLevels + after->simpleUpgrades - (_beforePurchase->statLevels + _beforePurchase->simpleUpgrades);
        const int paid = _beforePurchase->coins - after->coins;
        if (upgrades > 0) {
            _bought += upgrades;
            // Coins may also have come in since the snapshot; a negative payment then adds nothing
            // to the total.
            _spent += std::max(paid, 0);
        } else if (paid > 0 && !_fault) {
            // Only the first such payment is kept, as later ones do not replace the message.
            _fault = fmt::format("{} coins were paid for an upgrade that did not come", paid);
        }
    }
    _beforePurchase.reset();
}

bool UpgradeShopper::TapTab(std::string_view name, Hand& hand) {
    for (const Engine::Ref<Engine::GameObject>& tab : ObjectsOf("TabMainMenu")) {
        if (tab->name() != name) {
            continue;
        }
        const Engine::Ref<Engine::Button> button = tab->GetComponent<Engine::Button>();
        if (button && button->IsReachable()) {
            hand.Tap(ScreenCentreOf(*tab));
            hand.Wait(PageFrames);
            return true;
        }
    }
    return false;
}

} // namespace Playtest
