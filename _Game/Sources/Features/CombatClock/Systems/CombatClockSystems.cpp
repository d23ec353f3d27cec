/*
 * Runs the turn order of the fight. When the game state becomes Gameplay the clock is set to
 * PlayerRun; after that a progress request moves it one step, along a fixed table or to the state
 * named by a custom request. Both systems replace the clock with the new state and the one to
 * report as previous.
 */
#include "_Game/Sources/Features/CombatClock/Systems/CombatClockSystems.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Log.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"

#include <array>

namespace Kelmaro {

InitCombatClockSystem::InitCombatClockSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::GameState())), _contexts(contexts) {}

bool InitCombatClockSystem::Filter(MetaEntity entity) const {
    return entity.hasGameState() && entity.gameState().current == GameState::Gameplay;
}

void InitCombatClockSystem::Execute(std::span<const MetaEntity> entities) {
    for (size_t i = 0; i < entities.size(); ++i) {
        _contexts.game().ReplaceCombatClock(CombatClockState::PlayerRun, CombatClockState::None);
    }
}

ProgressCombatClockSystem::ProgressCombatClockSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::ProgressCombatClockRequest().Added())),
      _contexts(contexts) {}

// From None the steps run PlayerRun, ShurikenSpin, ShurikenFly, ItemPick, PlayerAttack,
// EnemyKilledCheck, EnemyMove, EnemyAttack and back to PlayerAttack. The table alone never leaves
// that last loop; it takes a custom request or a new start of Gameplay.
CombatClockState ProgressCombatClockSystem::NextState(CombatClockState current) {
    // Indexed by the stored number of the current state; the order of the turn is not the order of the numbers.
    static constexpr std::array<CombatClockState, 9> next = {
        CombatClockState::PlayerRun,        // None
        CombatClockState::ShurikenFly,      // ShurikenSpin
        CombatClockState::ItemPick,         // ShurikenFly
        CombatClockState::PlayerAttack,     // ItemPick
        CombatClockState::EnemyKilledCheck, // PlayerAttack
        CombatClockState::EnemyMove,        // EnemyKilledCheck
        CombatClockState::PlayerAttack,     // EnemyAttack
        CombatClockState::EnemyAttack,      // EnemyMove
        CombatClockState::ShurikenSpin,     // PlayerRun
    };
    const auto index = static_cast<size_t>(current);
    // PerkPick is 9 and the table holds entries 0 to 8, so that state gives None.
    return index < next.size() ? next[index] : CombatClockState::None;
}

bool ProgressCombatClockSystem::Filter(GameEntity /*entity*/) const {
    MetaContext& meta = _contexts.meta();
    return meta.hasGameState() && meta.gameState().current == GameState::Gameplay;
}

void ProgressCombatClockSystem::Execute(std::span<const GameEntity> entities) {
    GameContext& game = _contexts.game();
    for (size_t i = 0; i < entities.size(); ++i) {
        const GameEntity player = game.playerEntity();
        // With the player killed the clock stands still, and a custom request is left waiting.
        if (player.isKilled()) {
            continue;
        }
        // Without a clock there is no turn to move on from; the request is dropped like one made outside play.
        if (!game.hasCombatClock()) {
            continue;
        }
        // Read anew on each pass, so two requests in one batch take PlayerRun to ShurikenFly.
        const CombatClockState current = game.combatClock().current;
        CombatClockState next = NextState(current);
        // A custom state replaces one step and is then removed, so the next request follows the
        // table again.
        if (game.hasCustomCombatClockRequest()) {
            next = game.customCombatClockRequest().nextState;
            game.RemoveCustomCombatClockRequest();
        }
        Engine::Log::Info("New Clock state: {}", Engine::EnumName(next));
        game.ReplaceCombatClock(next, current);
    }
}

} // namespace Kelmaro
