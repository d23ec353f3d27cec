#pragma once

#include <filesystem>
#include <string>

namespace Playtest {

/// Sums up the level reports of many scripted runs, careful and careless over the same seeds, against the game's
/// balance goals, as a table: how often level 1 is won, how many levels it takes to finish the fifteenth, how far
/// careless play gets, what aimed throws earn against random ones, what the first level banks, how often a pick holds
/// an affordable priced offer, how long levels and fight turns take, and what content was met.
struct BalanceTable {
    /// The folder holds `<style>-<seed>.jsonl` reports and `<style>-<seed>.json` summaries (the scripted player's last
    /// line, or empty when it failed to give one); `content` is the game's content folder, whose bubble sets and level
    /// enemies are the ones to meet.
    BalanceTable(std::filesystem::path folder, std::filesystem::path content);

    /// The table; `goalsMet` says whether every goal held.
    std::string Print();
    bool goalsMet = true;

private:
    std::filesystem::path _folder;
    std::filesystem::path _content;
};

} // namespace Playtest
