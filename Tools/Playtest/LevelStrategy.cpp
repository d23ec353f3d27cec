#include "Tools/Playtest/LevelStrategy.h"

#include "Tools/Playtest/Hand.h"

namespace Playtest {

LevelStrategy::Verdict MainMenuStrategy::Play(const Observation& seen, Hand& hand) {
    if (seen.state != Kelmaro::GameState::MainMenu) {
        _framesInMenu = 0;
        hand.Wait(1);
        return {};
    }
    if (++_framesInMenu < LookingFrames) {
        hand.Wait(1);
        return {};
    }
    return {Verdict::Kind::Stuck, "the main menu offers no way into a level yet"};
}

bool MainMenuStrategy::IsWaitingForPlayer(const Observation& seen) const {
    // Menus, the end of a run and any panel over gameplay stand still until the player acts; play itself moves on.
    return seen.booted && (seen.state == Kelmaro::GameState::MainMenu || seen.state == Kelmaro::GameState::GameOver ||
                           seen.subState != Kelmaro::GameSubState::None);
}

std::unique_ptr<LevelStrategy> MakeLevelStrategy() {
    return std::make_unique<MainMenuStrategy>();
}

} // namespace Playtest
