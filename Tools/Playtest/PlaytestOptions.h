#pragma once

#include "Tools/Playtest/PlayStyle.h"
#include "_Game/Launch/LaunchOptions.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace Playtest {

/// The scripted player's command line: the game's own options, and how to play.
struct PlaytestOptions {
    /// Returns an exit code when the program should end at once: it has printed the help, or what was wrong.
    std::optional<int> Parse(int argc, const char* const* argv);

    Kelmaro::LaunchOptions launch;
    /// Play until this many levels have ended.
    int levels = 0;
    /// While playing levels, note what the process holds at the menu once each of these many levels have ended.
    std::vector<int> sampleAt;
    /// Play at random for this many frames.
    int monkeyFrames = 0;
    /// How levels are played.
    PlayStyle style = PlayStyle::Mixed;
    /// Save a picture of each screen and phase here.
    std::optional<std::filesystem::path> shotsFolder;
    /// Write one JSON line here for each level played, saying how it went.
    std::optional<std::filesystem::path> reportFile;
    /// Stop once the level of this number, counting from 1, has been won.
    std::optional<int> untilWon;
    /// Sum up the reports in this folder as the balance table instead of playing.
    std::optional<std::filesystem::path> tableFolder;
};

} // namespace Playtest
