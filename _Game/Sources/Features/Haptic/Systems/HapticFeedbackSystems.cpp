/*
 * Turns moments of play into haptic pulses and loads the switch that silences them. Contacts
 * arrive as Input entities, the level's result through the Meta context, and points and turn clock
 * changes through the Game context. HapticPulseSystem holds what the last three systems share:
 * they supply a collector, a pulse type and a filter, and its Execute makes the pulse.
 */
#include "_Game/Sources/Features/Haptic/Systems/HapticFeedbackSystems.h"

#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Haptic/Services/IHapticFeedbackService.h"
#include "_Game/Sources/Features/Physics/Components/ContactComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Input/InputMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

namespace Kelmaro {

HapticFeedbackOnTrigerSystem::HapticFeedbackOnTrigerSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input().CreateCollector(InputMatcher::Trigger())) {}

// Passes only the start of a contact with a collectible, so staying in touch or parting gives no
// pulse.
bool HapticFeedbackOnTrigerSystem::Filter(InputEntity entity) const {
    if (!entity.hasTrigger()) {
        return false;
    }
    const TriggerComponent& trigger = entity.trigger();
    // The touch happened even if the detector's entity has ended since, earlier in the same step.
    return trigger.eventType == CollisionEventType::Enter && !trigger.detectorEntity.IsNull() &&
           trigger.triggerEntity.isCollectible();
}

void HapticFeedbackOnTrigerSystem::Execute(std::span<const InputEntity> entities) {
    // One pulse for each contact that passed the filter: three collectibles touched in one step
    // ask for three light pulses.
    for (size_t i = 0; i < entities.size(); ++i) {
        _hapticService->Haptic(HapticFeedbackType::LightImpact);
    }
}

HapticFeedbackOnStageEndSystem::HapticFeedbackOnStageEndSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::GameResult())), _contexts(contexts) {}

void HapticFeedbackOnStageEndSystem::Execute(std::span<const MetaEntity> /*entities*/) {
    // The result is read from the context, not from the collected entities, so a run makes at most
    // one pulse, for the result in force at that time.
    switch (_contexts.meta().gameResult().value) {
    case GameResult::Success:
        _service->Haptic(HapticFeedbackType::Success);
        break;
    case GameResult::Failure:
        _service->Haptic(HapticFeedbackType::Failure);
        break;
    // Clearing the result is also a change of the component, but it marks no end of a stage and
    // stays silent.
    case GameResult::None:
        break;
    }
}

InitHapticFeedbackSystem::InitHapticFeedbackSystem(Contexts& contexts) : _contexts(contexts) {}

void InitHapticFeedbackSystem::Initialize() {
    // The fallback is false, so haptics count as switched on until a choice has been stored.
    _contexts.meta().isHapticDisabled(_service->GetBool(HapticDisabledKey, false));
}

// The collector is taken by value and moved into the base, so each derived class can build its own
// in the constructor call.
HapticPulseSystem::HapticPulseSystem(Engine::Entities::Collector<GameEntity> collector, HapticFeedbackType pulse)
    : ReactiveSystem(std::move(collector)), _pulse(pulse) {}

// Makes one pulse for a run, however many entities passed the derived class's filter.
void HapticPulseSystem::Execute(std::span<const GameEntity> /*entities*/) {
    _hapticService->Haptic(_pulse);
}

HapticFeedbackOnBonusPointsSystem::HapticFeedbackOnBonusPointsSystem(Contexts& contexts)
    : HapticPulseSystem(contexts.game().CreateCollector(GameMatcher::BonusPoints()), HapticFeedbackType::Selection) {}

bool HapticFeedbackOnBonusPointsSystem::Filter(GameEntity entity) const {
    // A value set to zero also reaches the collector, but gives no pulse.
    return entity.hasBonusPoints() && entity.bonusPoints().value != 0;
}

HapticFeedbackOnAllPointsCollectedSystem::HapticFeedbackOnAllPointsCollectedSystem(Contexts& contexts)
    : HapticPulseSystem(contexts.game().CreateCollector(GameMatcher::TotalRoundPoints()),
                        HapticFeedbackType::MediumImpact) {}

bool HapticFeedbackOnAllPointsCollectedSystem::Filter(GameEntity entity) const {
    // The same rule for the round's total: setting it to 0 is silent, while a total of 5 gives the
    // medium pulse.
    return entity.hasTotalRoundPoints() && entity.totalRoundPoints().value != 0;
}

HapticFeedbackItemChosenSystem::HapticFeedbackItemChosenSystem(Contexts& contexts)
    : HapticPulseSystem(contexts.game().CreateCollector(GameMatcher::CombatClock()), HapticFeedbackType::Selection) {}

bool HapticFeedbackItemChosenSystem::Filter(GameEntity entity) const {
    // Looks at the state that was left, so the pulse comes when the clock moves on from ItemPick
    // and not when the pick begins.
    return entity.hasCombatClock() && entity.combatClock().previous == CombatClockState::ItemPick;
}

} // namespace Kelmaro
