#pragma once

#include "_Game/Sources/Features/Resources/Components/ResourceType.h"

#include <map>
#include <optional>
#include <string>

namespace Playtest {

/// Watches the currencies frame by frame: no amount may fall below zero, and a run's gatherings may be banked only
/// once. The game banks nothing else while it is played by touch, so a banked amount that rises by more than the
/// current run has gathered and not yet banked has been credited twice.
class CurrencyLedger {
public:
    using Amounts = std::map<Kelmaro::ResourceType, int>;

    /// Takes the banked amounts and the current run's, as read after a frame; says what is wrong, if anything. The
    /// first reading, and the first after the game has been opened again, is taken as it stands.
    std::optional<std::string> Check(const Amounts& banked, const Amounts& round);
    /// The game was closed and opened again: what it loads is its own saved state, and a new run begins.
    void Reopened() { _hasBanked = false; }

    /// The amounts as the running game holds them; empty before it has loaded them.
    static std::optional<Amounts> ReadBanked();
    static Amounts ReadRound();

private:
    bool _hasBanked = false;
    Amounts _banked;
    Amounts _round;
    /// What has been banked out of the current run's gatherings.
    Amounts _bankedFromRound;
};

} // namespace Playtest
