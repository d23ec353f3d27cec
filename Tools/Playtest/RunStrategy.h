#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Tools/Playtest/LevelStrategy.h"
#include "Tools/Playtest/PlayStyle.h"
#include "Tools/Playtest/TutorialFollower.h"
#include "Tools/Playtest/UpgradeShopper.h"

#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Button;
} // namespace Engine

namespace Playtest {

/// Plays levels as a new player does: follows the tutorials, spends the coins on upgrades and starts a level from the
/// menu, slings at the bubbles, buys an item at each pick, takes or declines the revive, takes the doubled reward now
/// and then, and banks the coins on the end screen. Its style says how it throws, picks and shops.
class RunStrategy final : public LevelStrategy {
public:
    /// Whether it spends its coins between levels; a test that counts what the game writes may keep it from it.
    enum class Shopping { On, Off };

    explicit RunStrategy(uint64_t seed, Shopping shopping = Shopping::On, PlayStyle style = PlayStyle::Mixed);

    Verdict Play(const Observation& seen, Hand& hand) override;
    bool IsWaitingForPlayer(const Observation& seen) const override;
    void Watch(const Observation& seen) override;
    void Report(Summary& summary) const override;
    void NotePicksIn(LevelLog& log) override { _log = &log; }

    /// Frames that a screen waiting for the player may go on offering nothing to press before the run gives up.
    static constexpr int PatienceFrames = 900;
    /// Long enough for the menu to settle after the loading screen or a level.
    static constexpr int MenuLookFrames = 150;
    /// How long a person reads the offers of an item pick before choosing: longer than a picture waits for a
    /// screen to settle, so the pictures show the open pick.
    static constexpr int ReadOffersFrames = 100;

private:
    Verdict PlayMenu(Hand& hand);
    Verdict PlaySling(const Observation& seen, Hand& hand);
    Verdict PlayItemPick(Hand& hand);
    Verdict PlayRevive(Hand& hand);
    Verdict PlayEndScreen(const Observation& seen, Hand& hand);
    /// Waits a frame, or gives up once nothing has been pressable for too long.
    Verdict WaitFor(std::string_view what, Hand& hand);
    bool Chance(int percent);
    /// The pull angle and length for the next throw: aimed at the bubbles that pay in the careful style, at random
    /// otherwise.
    std::pair<float, float> ChooseThrow(Engine::Vector3 held);
    /// A careful throw: on a board seen before, the one that paid best there, now and then another to learn more.
    std::pair<float, float> AimedThrow(Engine::Vector3 held);
    /// The offer to press at an item pick, from the offers and the skip button on screen; empty when none.
    Engine::Ref<Engine::Button> ChooseItem(const std::vector<Engine::Ref<Engine::Button>>& choices,
                                           const std::vector<Engine::Ref<Engine::Button>>& skip);

    std::mt19937_64 _random;
    Shopping _shopping;
    PlayStyle _style;
    Kelmaro::GameState _lastState = Kelmaro::GameState::None;
    int _idleFrames = 0;
    int _throwsThisPhase = 0;
    int _framesInMenu = 0;
    int _framesAtPick = 0;
    Kelmaro::CombatClockState _lastClock = Kelmaro::CombatClockState::None;
    TutorialFollower _tutorials;
    UpgradeShopper _shopper;
    LevelLog* _log = nullptr;

    /// Throws a careful player tries on a board before keeping to the best, and how often and how far it turns aside
    /// from the best after.
    static constexpr int TriesPerBoard = 2;
    static constexpr int RefinePercent = 25;
    static constexpr float RefineTurn = 0.08f;
    struct ThrowTried {
        float angle = 0;
        float length = 0;
        int paid = 0;
    };
    struct PendingThrow {
        std::string board;
        float angle = 0;
        float length = 0;
        int paidBefore = 0;
    };
    /// What each throw tried on each board paid, as a careful player remembers it.
    std::map<std::string, std::vector<ThrowTried>> _boards;
    std::optional<PendingThrow> _pendingThrow;
    /// The most paying bubbles seen on each set: a set with as many is whole.
    std::map<std::string, size_t> _wholeBoards;
};

} // namespace Playtest
