#pragma once

#include "Engine/Core/Ref.h"
#include "Tools/Playtest/Observation.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Playtest {

/// What each level played came to, from Play to its end screen, written as one JSON line per level: which level,
/// how it ended, how long it took, what the collector paid for the throws, what each item pick held and what was
/// taken, how long each fight turn lasted, and the bubble sets and enemies it met.
class LevelLog {
public:
    /// Without a file it only follows the levels.
    LevelLog(const std::optional<std::filesystem::path>& file, uint64_t seed, std::string style);
    LevelLog(const LevelLog&) = delete;
    LevelLog& operator=(const LevelLog&) = delete;
    /// Writes the level still open, if any.
    ~LevelLog();

    /// Call after every frame once start-up has ended, with the game time that frame took.
    void Watch(const Observation& seen, double frameSeconds);
    /// The player chose this offer of the open item pick (an item's file name), or skipped it when empty.
    void NotePick(std::optional<std::string> taken);
    /// The number of the last level that ended won, counting from 1; empty before any.
    std::optional<int> lastWon() const { return _lastWon; }

private:
    struct Level {
        nlohmann::ordered_json line;
        int coinsBefore = 0;
        double seconds = 0;
        int throws = 0;
        int collectedPearls = 0;
        int collectedCoins = 0;
        /// Each throw's stage and what the collector paid for it, until the next throw.
        nlohmann::ordered_json throwsPaid = nlohmann::ordered_json::array();
        std::vector<double> turns;
        /// Game time spent in each state of the fight's clock.
        std::map<std::string, double> clockSeconds;
        std::optional<double> turn;
        nlohmann::ordered_json picks = nlohmann::ordered_json::array();
        std::set<std::string> bubbleSets;
        std::set<std::string> enemies;
        int stage = -1;
        int wave = -1;
        bool ended = false;
        /// The most coins stored since the end screen, until the first purchase.
        std::optional<int> bankedPeak;
        bool spending = false;
        bool sawMenu = false;
    };

    struct Pick {
        nlohmann::ordered_json offers = nlohmann::ordered_json::array();
        int money = 0;
        bool affordablePriced = false;
        bool noted = false;
        std::optional<std::string> taken;
    };

    void Begin();
    void End(const Observation& seen);
    void WatchBanking(const Observation& seen);
    void Write();
    void WatchCollector(int boots);
    void WatchWave();
    void WatchPick(const Observation& seen);
    void EndTurn();
    void PayThrow(int amount);

    std::ofstream _out;
    uint64_t _seed;
    std::string _style;
    std::optional<Level> _level;
    std::optional<Pick> _pick;
    std::optional<int> _lastWon;
    Kelmaro::GameState _lastState = Kelmaro::GameState::None;
    Kelmaro::CombatClockState _lastClock = Kelmaro::CombatClockState::None;
    int _subscribedBoots = -1;
    const void* _subscribedGroup = nullptr;
    Engine::Lifetime _collector;
};

} // namespace Playtest
