#pragma once

#include "Tools/Playtest/MenuSample.h"
#include "Tools/Playtest/Progress.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Playtest {

/// How a run went; its JSON is the scripted player's last line.
struct Summary {
    /// The style the levels were played in, as the command line names it.
    std::string style;
    int won = 0;
    int lost = 0;
    int64_t frames = 0;
    int errors = 0;
    int stalls = 0;
    /// How often the player closed the game by its own quit question and opened it again.
    int reopened = 0;
    int liveObjects = 0;
    int liveEntities = 0;
    uint64_t stateHash = 0;
    /// Tutorials that began, that were finished, and their steps that the player did not follow in time.
    int tutorialsStarted = 0;
    int tutorialsCompleted = 0;
    int tutorialHintsMissed = 0;
    int upgradesBought = 0;
    int coinsSpent = 0;
    /// Levels ended before the first perk and before the first character level-up came; empty when none came.
    std::optional<int> levelsToFirstPerk;
    std::optional<int> levelsToFirstLevelUp;
    /// What the process held at the menu after the levels that the command line asked about.
    std::vector<MenuSample> samples;
    /// The permanent progress once the game had loaded it, and as the run left it.
    std::optional<Progress> startedWith;
    std::optional<Progress> endedWith;

    /// On one line; the hash as sixteen hexadecimal digits, which no reader rounds.
    std::string ToJson() const;
};

} // namespace Playtest
