#pragma once

#include <string_view>

namespace Playtest {

/// How the scripted player plays: as it always has, as a person who pays no attention, or as one who does.
enum class PlayStyle {
    /// Throws at random, picks an item at random and buys the cheapest upgrade it can.
    Mixed,
    /// Throws at random, skips every item pick and buys no upgrade.
    Careless,
    /// Aims: tries throws on each board and keeps to the one that paid best; takes the dearest item it can pay for
    /// and shops as the mixed player does.
    Careful,
};

constexpr std::string_view NameOf(PlayStyle style) {
    switch (style) {
    case PlayStyle::Careless:
        return "careless";
    case PlayStyle::Careful:
        return "careful";
    case PlayStyle::Mixed:
        break;
    }
    return "mixed";
}

} // namespace Playtest
