/*
 * Turns damage requests into new health values and passes the consequences on through component
 * changes, not direct calls. TakeDamageSystem replaces Health, which KillEntitySystem and
 * SetPlayerHurtAmountSystem collect on. The Killed mark has two sources: KillEntitySystem sets it
 * at once on characters other than the player, while the player gets it from a delayed call
 * started in TakeDamageSystem. LoseByDeathSystem waits for the player's mark and moves the game
 * state on.
 */
#include "_Game/Sources/Features/Health/Systems/HealthSystems.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Sources/Features/Ads/Services/IAdService.h"
#include "_Game/Sources/Features/Audio/Services/AudioService.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Health/Components/DealDamageRequestComponent.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/StatusEffects/Components/StatusEffectsComponent.h"
#include "_Game/Sources/Features/StatusEffects/Config/StatusEffectConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"

#include <algorithm>

namespace Kelmaro {

namespace {

// An effect without a config has no actions to look through, so it outlasts the hit.
bool EndsOnDamage(const StatusEffect& effect) {
    if (!effect.config) {
        return false;
    }
    return std::ranges::any_of(effect.config->actions, [](const StatusEffectAction& action) {
        return action.actionType == StatusEffectActionType::RemoveOnDamageTaken;
    });
}

} // namespace

TakeDamageSystem::TakeDamageSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::DealDamageRequest())), _contexts(contexts) {}

// With health 8 and a maximum of 10, an amount of 3 gives 5, an amount of 12 gives 0, and a heal
// of -5 reaches 13 and is cut to 10.
int TakeDamageSystem::HealthAfter(int health, int maxHealth, int amount) {
    const int rest = health - amount;
    if (rest < 0) {
        return 0;
    }
    return rest > maxHealth ? maxHealth : rest;
}

void TakeDamageSystem::Execute(std::span<const GameEntity> entities) {
    for (const GameEntity& request : entities) {
        // Filter lets every collected entity through, so the request is checked here before it is
        // read.
        if (!request.hasDealDamageRequest()) {
            continue;
        }
        const DealDamageRequestComponent& damage = request.dealDamageRequest();
        // A target that has gone since the request was raised has nothing left to hurt.
        if (damage.target.isEnabled() && damage.target.hasHealth()) {
            Apply(damage.target, damage.amount);
        }
    }
}

void TakeDamageSystem::Apply(GameEntity target, int amount) {
    static const Engine::Animator::ParameterId damaged("Damaged");
    static const Engine::Animator::ParameterId died("Died");
    // Every character is given both; one without a maximum is only kept from going below 0.
    const int current = target.health().value;
    // Without a maximum the ceiling is the larger of the old and the new health, so the upper
    // limit never cuts anything: from 5, an amount of -3 gives a ceiling of 8 and health 8, and an
    // amount of 3 gives a ceiling of 5 and health 2.
    const int maxHealth = target.hasMaxHealth() ? target.maxHealth().value : std::max(current, current - amount);
    const int health = HealthAfter(current, maxHealth, amount);
    target.ReplaceHealth(health);
    // A heal ends here: it removes no effects and triggers neither animation nor sound.
    if (amount < 0) {
        return;
    }
    if (target.hasStatusEffects()) {
        // The list is copied, filtered and put back with Replace, so the change goes through the
        // component and not behind its back.
        std::vector<StatusEffect> effects = target.statusEffects().value;
        std::erase_if(effects, EndsOnDamage);
        target.ReplaceStatusEffects(std::move(effects));
    }
    if (!target.hasAnimator()) {
        return;
    }
    const Engine::Ref<Engine::Animator> animator = target.animator().value;
    // Other characters need only the animation here, since KillEntitySystem marks them from the
    // health replaced above.
    if (!target.isPlayer()) {
        if (animator) {
            animator->SetTrigger(health > 0 ? damaged : died);
        }
        return;
    }
    if (health <= 0) {
        if (animator) {
            animator->SetTrigger(died);
        }
        // The player lies dead only once its death has been shown. Health given back in the meantime, by a revive
        // or a heal, means the death no longer holds and must not end the run after all.
        Engine::Tweens::DelayedCall(_deaths, _playerConfig->deathEndScreenDelay, [target] {
            if (target.isEnabled() && target.hasHealth() && target.health().value <= 0) {
                target.isKilled(true);
            }
        });
    }
    _audioService->PlaySimple(_playerConfig->damageReceivedClip);
}

KillEntitySystem::KillEntitySystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::Health())), _contexts(contexts) {}

bool KillEntitySystem::Filter(GameEntity entity) const {
    return entity.hasHealth() && entity.health().value <= 0;
}

void KillEntitySystem::Execute(std::span<const GameEntity> entities) {
    GameContext& game = _contexts.game();
    for (const GameEntity& entity : entities) {
        // A dead enemy may be hit again by a later shot of the same turn; it died only once.
        const bool wasKilled = entity.isKilled();
        // The player is marked after its death has been shown, by the damage step.
        if (!entity.isPlayer()) {
            entity.isKilled(true);
        }
        // The old mark had to be read before the new one was set; read afterwards, it would be
        // true for each enemy and no death would be counted.
        if (entity.isEnemy() && !wasKilled) {
            // The first death creates the counter with 1; later ones add to it.
            game.ReplaceKilledEnemies(game.hasKilledEnemies() ? game.killedEnemies().value + 1 : 1);
        }
    }
}

LoseByDeathSystem::LoseByDeathSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::Killed())), _contexts(contexts) {}

// Deaths of other characters are collected as well, but only the player's ends the run.
bool LoseByDeathSystem::Filter(GameEntity entity) const {
    return entity.isPlayer() && entity.isKilled();
}

void LoseByDeathSystem::Execute(std::span<const GameEntity> entities) {
    // A death mark that arrives after the game has left Gameplay must not override the state it is
    // in now.
    if (entities.empty() || _gameStateService->CurrentState() != GameState::Gameplay) {
        return;
    }
    // The revive is offered only when a rewarded ad is ready and the revive has not been used; if
    // either condition fails, the game is over at once.
    if (!_adService->IsRewardedAvailable() || _contexts.game().isReviveCounter()) {
        _gameStateService->SetState(GameState::GameOver);
    } else {
        _gameStateService->SetSubState(GameSubState::Revive);
    }
    // The failure is recorded on both paths, so it already stands while the revive is on offer.
    _gameStateService->SetGameResult(GameResult::Failure);
}

SetPlayerHurtAmountSystem::SetPlayerHurtAmountSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::Health())) {}

// Health 3 of 10 gives 1 - 0.3 = 0.7. The casts keep the fraction that integer division would
// drop, and the caller must make sure that maxHealth is above 0.
float SetPlayerHurtAmountSystem::HurtAmount(int health, int maxHealth) {
    return 1.0f - static_cast<float>(health) / static_cast<float>(maxHealth);
}

bool SetPlayerHurtAmountSystem::Filter(GameEntity entity) const {
    return entity.isPlayer() && entity.hasHealth();
}

void SetPlayerHurtAmountSystem::Execute(std::span<const GameEntity> entities) {
    static const Engine::Animator::ParameterId hurtAmount("HurtAmount");
    for (const GameEntity& entity : entities) {
        // A character without a maximum has no scale to be hurt on.
        if (!entity.hasAnimator() || !entity.hasMaxHealth() || entity.maxHealth().value <= 0) {
            continue;
        }
        const Engine::Ref<Engine::Animator>& animator = entity.animator().value;
        if (animator) {
            animator->SetFloat(hurtAmount, HurtAmount(entity.health().value, entity.maxHealth().value));
        }
    }
}

} // namespace Kelmaro
