/*
 * Reacts to bubble sets, clock changes and damage requests through collectors on the game context.
 * Filter narrows the collected entities and Execute handles what remains as one batch. The only
 * game data written here are the two bubble counters, which live in the meta context, not the game
 * context that triggers the systems.
 */
#include "_Game/Sources/Features/Debug/Systems/DebugSystems.h"

#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Timer/Services/TimerService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

namespace {

constexpr float BubbleSetTimerSeconds = 0.5f;

} // namespace

BubbleSetDebugSystem::BubbleSetDebugSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::BubbleSet())),
      _contexts(contexts),
      _bubblesGroup(contexts.game().GetGroup(GameMatcher::Bubble())) {}

void BubbleSetDebugSystem::Execute(std::span<const GameEntity> /*entities*/) {
    _timerService->SetTimer(BubbleSetTimerSeconds, [] {});
}

CountBubblesDebugSystem::CountBubblesDebugSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CombatClock())), _contexts(contexts) {}

bool CountBubblesDebugSystem::Filter(GameEntity entity) const {
    return entity.hasCombatClock() && entity.combatClock().current == CombatClockState::PlayerAttack;
}

ResetBubblesCollectedDebugSystem::ResetBubblesCollectedDebugSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CombatClock())), _contexts(contexts) {}

bool ResetBubblesCollectedDebugSystem::Filter(GameEntity entity) const {
    // The presence check comes first, so the clock is not read on an entity without one. A change
    // from None to any state passes, and so does PlayerRun to PlayerAttack, while PlayerRun to
    // ShurikenSpin does not and leaves the counters running.
    return entity.hasCombatClock() && (entity.combatClock().previous == CombatClockState::None ||
                                       entity.combatClock().current == CombatClockState::PlayerAttack);
}

void ResetBubblesCollectedDebugSystem::Execute(std::span<const GameEntity> /*entities*/) {
    _contexts.meta().ReplaceDamageBubblesCollected(0);
    _contexts.meta().ReplaceHealthBubblesCollected(0);
}

DamageDebugSystem::DamageDebugSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::DealDamageRequest())) {}

} // namespace Kelmaro
