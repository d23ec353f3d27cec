#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Kills {

/// What a start of the game found in its data folder.
struct LoadedState {
    /// The save generation under each of the two keys that every save writes together; they differ in a torn state.
    int coins = 0;
    int attempt = 0;
    /// Files that the start set aside as unreadable, and temporary files still there once it was up.
    int setAside = 0;
    int leftovers = 0;
    /// Temporary files that a killed save had left, found before the start.
    int unfinished = 0;

    std::string ToLine() const;
    /// Throws when the line is not one that ToLine makes.
    static LoadedState FromLine(const std::string& line);
};

/// The real game, headless, on a data folder: it reports what it loaded, then changes its coins and the level attempt
/// together and has the game flush them, over and over, reporting each flush once it has finished.
class SavingGame {
public:
    SavingGame(std::filesystem::path dataFolder, std::filesystem::path contentFolder, uint64_t seed);

    /// Returns the exit code. A negative `flushes` saves until the process is killed.
    int Run(int flushes);

private:
    std::filesystem::path _dataFolder;
    std::filesystem::path _contentFolder;
    uint64_t _seed;
};

} // namespace Kills
