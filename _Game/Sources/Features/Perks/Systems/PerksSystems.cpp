/*
 * Carries seven levels from the settings store into the Meta context and back, and applies
 * progress to the Game context as a player arrives or a run starts. Loading has to come before the
 * first save, because the save reads all seven components whichever of them changed. Health and
 * rerolls are not computed from the levels here but asked of the services.
 */
#include "_Game/Sources/Features/Perks/Systems/PerksSystems.h"

#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Items/Components/ItemComponents.h"
#include "_Game/Sources/Features/Perks/Components/PerkComponents.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/Player/Components/PlayerComponents.h"
#include "_Game/Sources/Features/Progression/Services/CharacterProgressionServices.h"
#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"
#include "_Game/Sources/Features/Upgrades/Services/SimpleUpgradesService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"
#include "_KelmaroCommon/Scripts/Storage/StoredRange.h"

namespace Kelmaro {

LoadPerksLevelsSystem::LoadPerksLevelsSystem(Contexts& contexts) : _contexts(contexts) {}

// Perk levels and flat-upgrade levels share these bounds, from -1 up to LargestStoredLevel.
int LoadPerksLevelsSystem::Level(std::string_view key) const {
    // -1: none bought.
    return Common::GetIntWithin(*_storage, key, -1, -1, Common::LargestStoredLevel);
}

// Sets every component even where nothing is stored, so that SavePerksLevelsSystem can read them
// without testing for their presence.
void LoadPerksLevelsSystem::Initialize() {
    using Keys = PerkLevelKeys;
    MetaContext& meta = _contexts.meta();
    // Replaced rather than set, so that pipelines initialised again over the same contexts reload in place.
    meta.ReplaceHealthBoostLevel(Level(Keys::HealthBoost));
    meta.ReplaceAttackBoostLevel(Level(Keys::AttackBoost));
    meta.ReplaceEnemyHealthDecreaseLevel(Level(Keys::EnemyHealthDecrease));
    meta.ReplaceGoldBoostLevel(Level(Keys::GoldBoost));
    meta.ReplaceFreeRerollLevel(Level(Keys::FreeReroll));
    meta.ReplaceSimpleUpgradeMaxHealth(Level(Keys::SimpleHealth));
    meta.ReplaceSimpleUpgradeBaseDamage(Level(Keys::SimpleDamage));
}

// Reacts to an entity becoming the player, not to later level changes; UpgradeHealthSystem handles
// health and flat-upgrade levels bought afterwards.
SetPlayerMaxHealthSystem::SetPlayerMaxHealthSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::Player())), _contexts(contexts) {}

void SetPlayerMaxHealthSystem::Execute(std::span<const GameEntity> /*entities*/) {
    const int maxHealth = _progressionService->GetMaxHealth() + _upgradesService->GetHealthBonus();
    // Takes the context's player instead of walking the batch, so the health is computed once
    // however many entities were collected.
    const GameEntity player = _contexts.game().playerEntity();
    // Progress of 200 and a flat bonus of 30 set both maximum and current health to 230.
    player.ReplaceMaxHealth(maxHealth);
    player.ReplaceHealth(maxHealth);
}

SetFreeRerollsSystem::SetFreeRerollsSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Gameplay) {}

// Replacing the count drops rerolls left over from the previous run instead of adding to them. A
// value of 2.9 gives 2.
void SetFreeRerollsSystem::OnEnter(GameState /*previous*/) {
    // A partial reroll is no reroll: the count is truncated.
    _contexts.game().ReplaceFreeRerollsRemaining(
        static_cast<int>(_perksService->GetCurrentUpgradeValue(BoostType::FreeReroll)));
}

// A level added to this context must be listed here as well as in Execute, or a change to it alone
// would not be written.
SavePerksLevelsSystem::SavePerksLevelsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(
          MetaMatcher::HealthBoostLevel().Added(), MetaMatcher::AttackBoostLevel().Added(),
          MetaMatcher::EnemyHealthDecreaseLevel().Added(), MetaMatcher::GoldBoostLevel().Added(),
          MetaMatcher::FreeRerollLevel().Added(), MetaMatcher::SimpleUpgradeMaxHealth().Added(),
          MetaMatcher::SimpleUpgradeBaseDamage().Added())),
      _contexts(contexts) {}

// Ignores the collected entities and reads the context, so several changes in one batch are stored
// by a single pass with their latest values.
void SavePerksLevelsSystem::Execute(std::span<const MetaEntity> /*entities*/) {
    using Keys = PerkLevelKeys;
    MetaContext& meta = _contexts.meta();
    // Each key must hold the same level that LoadPerksLevelsSystem reads from it. A level of -1 is
    // written as it stands and loads again as none bought.
    _storage->SetInt(Keys::HealthBoost, meta.healthBoostLevel().value);
    _storage->SetInt(Keys::AttackBoost, meta.attackBoostLevel().value);
    _storage->SetInt(Keys::EnemyHealthDecrease, meta.enemyHealthDecreaseLevel().value);
    _storage->SetInt(Keys::GoldBoost, meta.goldBoostLevel().value);
    _storage->SetInt(Keys::FreeReroll, meta.freeRerollLevel().value);
    _storage->SetInt(Keys::SimpleHealth, meta.simpleUpgradeMaxHealth().level);
    _storage->SetInt(Keys::SimpleDamage, meta.simpleUpgradeBaseDamage().level);
}

} // namespace Kelmaro
