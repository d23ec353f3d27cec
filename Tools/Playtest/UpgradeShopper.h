#pragma once

#include "Engine/Core/Ref.h"
#include "Tools/Playtest/Progress.h"

#include <optional>
#include <string>

namespace Playtest {

class Hand;

/// Spends the coins on the upgrades page between levels as a new player does: opens the page, buys the cheapest
/// upgrade on offer, stat levels before simple upgrades at equal prices, until nothing more is affordable, closes the
/// popups that purchases bring, and goes back to the play page. One that buys nothing still closes the popups and
/// goes back to the play page, as a person who leaves the upgrades alone must.
class UpgradeShopper {
public:
    explicit UpgradeShopper(bool buys = true) : _buys(buys) {}

    /// Frames for a purchase to show on the screen before the next look.
    static constexpr int PurchaseFrames = 12;
    /// Frames for a page to settle after its tab is pressed.
    static constexpr int PageFrames = 20;

    /// Call on each arrival in the menu.
    void BeginVisit();
    /// Gives the hand the next step of shopping; false once this visit's shopping is done and the play page shows.
    bool Shop(Hand& hand);
    /// Call before a tap in the menu that may buy an upgrade, such as one that a tutorial asks for, so that the
    /// purchase counts too.
    void WatchForPurchase();

    int bought() const { return _bought; }
    int spent() const { return _spent; }
    /// Set when a payment brought no upgrade, which is a fault of the game.
    const std::optional<std::string>& fault() const { return _fault; }

private:
    void CountPurchase();
    bool TapTab(std::string_view name, Hand& hand);

    bool _buys;
    bool _pageOpened = false;
    bool _done = false;
    bool _backOnPlayPage = false;
    std::optional<Progress> _beforePurchase;
    int _bought = 0;
    int _spent = 0;
    std::optional<std::string> _fault;
};

} // namespace Playtest
