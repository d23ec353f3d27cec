#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Kills {

/// How the kills went.
struct KillFigures {
    int kills = 0;
    int starts = 0;
    int wholeLoads = 0;
    /// Starts that loaded the last flush the killed game reported, and those that loaded the one it was reporting.
    int atLastFlush = 0;
    int oneFlushNewer = 0;
    int olderThanLastFlush = 0;
    int setAside = 0;
    int leftovers = 0;
    int unfinishedWrites = 0;
    int64_t flushes = 0;
    std::vector<std::string> faults;

    bool passed() const { return faults.empty(); }
    std::string ToText() const;
};

/// Starts the saving game on one data folder, kills it with SIGKILL at a random moment once it has flushed, and
/// starts it again, checking each time that the state loaded is whole and no older than the last finished flush.
class KillRun {
public:
    /// What the game writes to its standard error goes to `errorLog`.
    KillRun(std::filesystem::path self, std::vector<std::string> gameArguments, std::filesystem::path errorLog,
            uint64_t seed);

    KillFigures Run(int kills, int longestDelayMilliseconds);

private:
    std::filesystem::path _self;
    std::vector<std::string> _gameArguments;
    std::filesystem::path _errorLog;
    uint64_t _seed;
};

} // namespace Kills
