/*
 * Prepares the player as gameplay is entered and turns its shot flag into an animation. The spawn
 * makes the entity and gives it health; the stats step then fills in the fighting values and does
 * nothing if no player was made, so it has to run second. During the run, the attack turn raises
 * the flag on the player, and the last system answers it and lowers it again.
 */
#include "_Game/Sources/Features/Player/Systems/PlayerSystems.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/Board/Components/BoardComponents.h"
#include "_Game/Sources/Features/Combat/Components/CombatComponents.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/Player/Components/PlayerComponents.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/Progression/Services/CharacterProgressionServices.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/SceneObjects/EntityProcessorService.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Features/Upgrades/Services/SimpleUpgradesService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

namespace Kelmaro {

SpawnPlayerSystem::SpawnPlayerSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::Gameplay),
      _spawnPoints(
          contexts.game().GetGroup(GameMatcher::AllOf({GameMatcher::SpawnPoint(), GameMatcher::Transform()}))) {}

// The old character is cleared away before a spawn point is looked for, so a failed search leaves
// no character from the previous run.
void SpawnPlayerSystem::OnEnter(GameState /*previous*/) {
    GameContext& game = _contexts.game();
    const GameEntity previousPlayer = game.playerEntity();
    if (previousPlayer.isEnabled() && previousPlayer.hasGameObject()) {
        // Going back to the pool ends the old character's entity as well.
        _poolService->Destroy(previousPlayer.gameObject().instance);
    }
    // After the return to the menu the run's entities are gone, but not the character they stood for.
    if (_character) {
        _poolService->Destroy(_character);
    }

    GameEntity spawnPoint;
    // The first matching point wins, so with several player points the order of the group decides.
    for (const GameEntity& candidate : _spawnPoints.GetEntities()) {
        if (candidate.spawnPoint().characterType == CharacterType::Player) {
            spawnPoint = candidate;
            break;
        }
    }
    if (!spawnPoint.isEnabled()) {
        Engine::Log::Warning("The run has no player spawn point: give an object of the game scene a SpawnPoint of "
                             "characterType Player.");
        return;
    }

    const Engine::Vector3 position = spawnPoint.transform().instance->position();
    const Engine::Ref<Engine::GameObject> character = _poolService->Create(_config->template_, position, {});
    _character = character;
    // A pooled object can come back with the scale of its last use, so it is reset.
    character->transform()->localScale(Engine::Vector3(1.0f));
    const Engine::Ref<GameObjectEntity> bridge = character->GetComponent<GameObjectEntity>();
    if (!bridge) {
        throw Engine::Error("The player template \"{}\" needs a GameObjectEntity.", character->name());
    }
    const GameEntity player = bridge->ForcedCreate(_contexts, *_entityProcessor);

    // Current and maximum health start equal: progress of 100 and an upgrade of 20 give 120 of
    // 120. The maximum has to be set too, since the attack compares the two to see whether the
    // player is hurt.
    const int health = _progressionService->GetMaxHealth() + _upgradesService->GetHealthBonus();
    player.ReplaceHealth(health);
    player.ReplaceMaxHealth(health);
}

InitPlayerStatsSystem::InitPlayerStatsSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::Gameplay) {}

void InitPlayerStatsSystem::OnEnter(GameState /*previous*/) {
    const GameEntity player = _contexts.game().playerEntity();
    if (!player.isEnabled()) {
        return;
    }
    const PlayerBaseStats& stats = _config->baseStats;
    const float attackBoost = _perksService->GetCurrentUpgradeValue(BoostType::AttackBoost);
    // Attack and armour come from progression, while the chances, the critical modifier, life
    // steal and the shot count come from the config.
    player.ReplaceDamage(_progressionService->GetAttack());
    // The perk acts on the config's base damage here, not on the progression attack. Base 10,
    // boost 0.25 and bonus 3 give 2.5, rounded up to 3, plus 3 = 6.
    player.ReplaceDamageBonus(Engine::CeilToInt(attackBoost * static_cast<float>(stats.damage)) + stats.damageBonus);
    player.ReplaceArmor(_progressionService->GetDefence());
    player.ReplaceCritChance(stats.critChance);
    player.ReplaceCritDamageModifier(stats.critDamageModifier);
    player.ReplaceEvasionChance(stats.evasionChance);
    player.ReplaceLifesteal(static_cast<float>(stats.lifeSteal));
    player.ReplaceMultipleAttack(stats.multipleAttack);
}

SetPlayerAttackSystem::SetPlayerAttackSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::PlayerAttack())) {}

// Handles the flag once for each time it is raised, so a shot leads to one animation call.
void SetPlayerAttackSystem::Execute(std::span<const GameEntity> entities) {
    for (const GameEntity& player : entities) {
        if (player.hasAnimator() && player.animator().value) {
            player.animator().value->SetBool(_attack, true);
        }
        // Lowered even when there is no animator; if it stayed up, the next shot would raise a
        // flag already set and cause no new reaction.
        player.isPlayerAttack(false);
    }
}

} // namespace Kelmaro
