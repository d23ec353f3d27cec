/*
 * Works out what status effects do to their bearers. StatusEffectTurnSystem turns the end of the
 * player's attack into one OnTurnEnded call per bearer, in which its subclasses remove, apply or
 * count effects. Combos instead follow changes to the StatusEffects component, so a newly added
 * effect can react without waiting for a turn to end. Lists are edited as copies and put back with
 * ReplaceStatusEffects, which is also what wakes the combo system. Damage and healing leave as
 * request entities; health is not changed here.
 */
#include "_Game/Sources/Features/StatusEffects/Systems/StatusEffectSystems.h"

#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Health/Components/DealDamageRequestComponent.h"
#include "_Game/Sources/Features/StatusEffects/Components/StatusEffectsComponent.h"
#include "_Game/Sources/Features/StatusEffects/Config/StatusEffectConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"

#include <algorithm>

namespace Kelmaro {

namespace {

// Each hit gets an entity of its own, so several requests for one target in the same turn do not
// overwrite each other. A negative amount heals.
void DealDamage(Contexts& contexts, const GameEntity& target, int amount) {
    contexts.game().CreateEntity().ReplaceDealDamageRequest(target, amount);
}

} // namespace

StatusEffectTurnSystem::StatusEffectTurnSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CombatClock())),
      _contexts(contexts),
      _bearers(contexts.game().GetGroup(GameMatcher::StatusEffects())) {}

bool StatusEffectTurnSystem::Filter(GameEntity entity) const {
    // Tests the state just left, so it does not matter which state follows the attack.
    return entity.hasCombatClock() && entity.combatClock().previous == CombatClockState::PlayerAttack;
}

void StatusEffectTurnSystem::Execute(std::span<const GameEntity> /*entities*/) {
    for (const GameEntity& bearer : _bearers.GetEntities(_buffer)) {
        OnTurnEnded(bearer);
    }
}

void StatusEffectRemoveSystem::OnTurnEnded(const GameEntity& bearer) {
    std::vector<StatusEffect> effects = bearer.statusEffects().value;
    // Every effect needs a config here. A duration of 0 is already reached at a count of 0, so
    // such an effect goes at the first turn end without acting.
    std::erase_if(effects,
                  [](const StatusEffect& effect) { return effect.durationCounter >= effect.config->duration; });
    bearer.ReplaceStatusEffects(std::move(effects));
}

ProcessStatusEffectCombosSystem::ProcessStatusEffectCombosSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::StatusEffects())), _contexts(contexts) {}

bool ProcessStatusEffectCombosSystem::Filter(GameEntity entity) const {
    return entity.hasStatusEffects();
}

void ProcessStatusEffectCombosSystem::Execute(std::span<const GameEntity> entities) {
    for (const GameEntity& bearer : entities) {
        std::vector<StatusEffect> effects = bearer.statusEffects().value;
        // Removals are only marked during the loops, so each effect is judged against the full
        // list. If A and B name each other, both react and both go; erasing A at once would leave
        // B without its partner.
        std::vector<bool> removed(effects.size(), false);
        for (size_t x = 0; x < effects.size(); ++x) {
            for (const StatusEffectCombo& combo : effects[x].config->combos) {
                for (const StatusEffect& other : effects) {
                    // Effects are told apart by their asset, so an effect may react with itself.
                    if (!combo.otherEffect || combo.otherEffect->name() != other.config->name()) {
                        continue;
                    }
                    if (combo.interaction == StatusEffectComboInteraction::DealDamageAndRemove) {
                        // Runs once per match: with an amount of 5 and two copies of the other
                        // effect on the bearer, two requests of 5 are made, though this effect is
                        // removed once.
                        DealDamage(_contexts, bearer, combo.amount);
                    }
                    removed[x] = true;
                }
            }
        }
        std::vector<StatusEffect> remaining;
        remaining.reserve(effects.size());
        for (size_t i = 0; i < effects.size(); ++i) {
            if (!removed[i]) {
                remaining.push_back(effects[i]);
            }
        }
        bearer.ReplaceStatusEffects(std::move(remaining));
    }
}

void ProcessStatusEffectActionsSystem::OnTurnEnded(const GameEntity& bearer) {
    // The list may change while the requests are made, so the effects are read from a copy.
    const std::vector<StatusEffect> effects = bearer.statusEffects().value;
    for (const StatusEffect& effect : effects) {
        for (const StatusEffectAction& action : effect.config->actions) {
            const int amount = static_cast<int>(action.amount);
            if (action.actionType == StatusEffectActionType::Damage) {
                DealDamage(_contexts, bearer, amount);
            } else if (action.actionType == StatusEffectActionType::Heal) {
                // Healing is sent as negative damage, so a Heal of 3.5 becomes a request of -3.
                // The remaining action types make no request here.
                DealDamage(_contexts, bearer, -amount);
            }
        }
    }
}

// Counting comes after the actions, so an effect with duration 2 acts at counts 0 and 1, reaches
// 2, and is removed at the third turn end before it can act again.
void StatusEffectDurationSystem::OnTurnEnded(const GameEntity& bearer) {
    std::vector<StatusEffect> effects = bearer.statusEffects().value;
    for (StatusEffect& effect : effects) {
        ++effect.durationCounter;
    }
    bearer.ReplaceStatusEffects(std::move(effects));
}

} // namespace Kelmaro
