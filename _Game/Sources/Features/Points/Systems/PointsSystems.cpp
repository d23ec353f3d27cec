/*
 * Resets and sums points in reaction to changes in the Game context. Two of the systems watch the
 * combat clock: one looks at the state the clock has just left, the other at the state it has
 * entered. Both write fixed zeros over whatever was there, so a second run does no harm. Round
 * points live on the entity that holds the turn's total, and the two numbers are written
 * separately.
 */
#include "_Game/Sources/Features/Points/Systems/PointsSystems.h"

#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Points/Components/PointsComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

StartCountingPointsSystem::StartCountingPointsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CombatClock())), _contexts(contexts) {}

bool StartCountingPointsSystem::Filter(GameEntity entity) const {
    if (!entity.hasCombatClock()) {
        return false;
    }
    const CombatClockState previous = entity.combatClock().previous;
    return previous == CombatClockState::PlayerAttack || previous == CombatClockState::None;
}

void StartCountingPointsSystem::Execute(std::span<const GameEntity> /*entities*/) {
    _contexts.game().ReplaceTotalPoints(0);
}

ResetBonusPointsSystem::ResetBonusPointsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CombatClock())), _contexts(contexts) {}

bool ResetBonusPointsSystem::Filter(GameEntity entity) const {
    return entity.hasCombatClock() && entity.combatClock().current == CombatClockState::ShurikenSpin;
}

void ResetBonusPointsSystem::Execute(std::span<const GameEntity> /*entities*/) {
    std::vector<GameEntity> items;
    // The items are gathered into a local list first, so the loop walks that list and not the
    // group while components are being replaced.
    _contexts.game().GetGroup(GameMatcher::GameplayItem()).GetEntities(items);
    for (const GameEntity& item : items) {
        item.ReplaceBonusPoints(0, false, 0, false);
    }
}

CollectPointsSystem::CollectPointsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CollectPointsRequest())), _contexts(contexts) {}

bool CollectPointsSystem::Filter(GameEntity /*entity*/) const {
    // The answer depends on the game state alone and not on the collected entity; with no game
    // state set, nothing passes.
    MetaContext& meta = _contexts.meta();
    return meta.hasGameState() && meta.gameState().current == GameState::Gameplay;
}

void CollectPointsSystem::AddToRoundTotal(int total) {
    GameContext& game = _contexts.game();
    // The round total needs the total-points entity as its holder, so one is made when there is
    // none. An existing turn count is left as it is. With 30 round points before, a total of 12
    // stores 42.
    if (!game.hasTotalPoints()) {
        game.ReplaceTotalPoints(0);
    }
    const GameEntity holder = game.totalPointsEntity();
    const int before = holder.hasTotalRoundPoints() ? holder.totalRoundPoints().value : 0;
    holder.ReplaceTotalRoundPoints(before + total);
}

} // namespace Kelmaro
