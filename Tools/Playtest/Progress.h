#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace Playtest {

/// The permanent progress that a player carries from one run to the next, as the game holds it now.
struct Progress {
    int characterLevel = 0;
    /// Every stat level ever bought, those of completed character levels included.
    int statLevels = 0;
    /// Perks granted so far: two for each completed character level, and those of the current one.
    int perks = 0;
    /// Levels bought of the two simple upgrades together.
    int simpleUpgrades = 0;
    int coins = 0;

    /// Empty until the game has loaded its progress.
    static std::optional<Progress> Read();

    nlohmann::ordered_json ToJson() const;
    bool operator==(const Progress&) const = default;
};

} // namespace Playtest
