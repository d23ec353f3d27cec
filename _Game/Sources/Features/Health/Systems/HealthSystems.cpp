#include "_Game/Sources/Features/Health/Systems/HealthSystems.h"

#include "Engine/Animation/Animator.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"

namespace Kelmaro {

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
        if (entity.isEnemy() && !wasKilled) {
            game.ReplaceKilledEnemies(game.hasKilledEnemies() ? game.killedEnemies().value + 1 : 1);
        }
    }
}

SetPlayerHurtAmountSystem::SetPlayerHurtAmountSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::Health())) {}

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
