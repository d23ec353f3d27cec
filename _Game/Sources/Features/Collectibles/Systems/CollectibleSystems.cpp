/*
 * Follows a pick-up from the contact that collects it to the stored record that keeps it from
 * appearing again. A trigger contact puts the collected mark on the entity, and that mark drives
 * the saving of a flag under a key made of dungeon, stage and position. When a collectible with a
 * position appears, the same key is looked up and a claimed one loses its scene object. Saving and
 * lookup share KeyOf, so they agree only while both see the same dungeon, stage and position.
 * Resource keys are also hidden according to the stage and the number held.
 */
#include "_Game/Sources/Features/Collectibles/Systems/CollectibleSystems.h"

#include "Engine/Scene/GameObject.h"
#include "_Game/Sources/Features/Collectibles/Components/CollectibleComponents.h"
#include "_Game/Sources/Features/Collectibles/Config/CollectibleConfig.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Offers/Systems/PickOfferSystem.h"
#include "_Game/Sources/Features/Physics/Components/ContactComponents.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Input/InputMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

#include <fmt/format.h>

namespace Kelmaro {

namespace {

/// The player holds this many keys at most before the boards stop showing them.
constexpr int MostKeys = 3;

// The component can be present while its reference is empty, so both are tested before the object
// is used.
bool HasSceneObject(const GameEntity& entity) {
    return entity.hasGameObject() && entity.gameObject().instance;
}

// Reads the position unchecked, so callers must have made sure of it; the filters of both systems
// that use it do. A missing dungeon or stage counts as 0.
std::string KeyOf(Contexts& contexts, const GameEntity& entity) {
    MetaContext& meta = contexts.meta();
    const Engine::Vector3 at = entity.position().value;
    return CollectibleKey(meta.hasCurrentDungeon() ? meta.currentDungeon().Number : 0,
                          meta.hasCurrentStage() ? meta.currentStage().Number : 0, at.x, at.y, at.z);
}

void Collect(const GameEntity& entity) {
    // A destroyed entity answers false, so a contact with one that is gone does nothing.
    if (entity.isCollectible()) {
        entity.isCollected(true);
    }
}

} // namespace

// Dungeon 1, stage 2 and position (0.5, 3, 0) give "kel.collectible_1_2_(0.500, 3.000, 0.000)".
// Rounding to three decimals hides tiny float differences, but pick-ups closer than that share one
// record. Changing the format would cut players off from the records they already have.
std::string CollectibleKey(int dungeon, int stage, float x, float y, float z) {
    return fmt::format("kel.collectible_{}_{}_({:.3f}, {:.3f}, {:.3f})", dungeon, stage, x, y, z);
}

PickCollectibleSystem::PickCollectibleSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input().CreateCollector(InputMatcher::Trigger())) {}

// Execute reads both sides of the contact without further checks, so a contact with either one
// missing is dropped here.
bool PickCollectibleSystem::Filter(InputEntity entity) const {
    if (!entity.hasTrigger()) {
        return false;
    }
    const TriggerComponent& trigger = entity.trigger();
    return trigger.eventType == CollisionEventType::Enter && !trigger.detectorEntity.IsNull() &&
           !trigger.triggerEntity.IsNull();
}

void PickCollectibleSystem::Execute(std::span<const InputEntity> entities) {
    for (const InputEntity& contact : entities) {
        // The pick-up can be on either side of the contact, so both are tried; Collect ignores a
        // side that is not collectible.
        Collect(contact.trigger().triggerEntity);
        Collect(contact.trigger().detectorEntity);
    }
}

EnableKeySystem::EnableKeySystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::Resource())), _contexts(contexts) {}

bool EnableKeySystem::Filter(GameEntity entity) const {
    return entity.hasResource() && entity.resource().value.resourceType == ResourceType::Key &&
           entity.isCollectible() && HasSceneObject(entity);
}

void EnableKeySystem::Execute(std::span<const GameEntity> entities) {
    MetaContext& meta = _contexts.meta();
    const int stage = meta.hasCurrentStage() ? meta.currentStage().Number : 0;
    const int every = _config->numLevelsForKeys;
    // The test for a positive value comes first because a remainder by 0 is undefined. With 5,
    // stages 5 and 10 are key stages and 7 is not; stage 0, used when no stage is set, also counts
    // as one.
    const bool keyStage = every > 0 && stage % every == 0;
    // Returning leaves the keys as they are. With three keys held, even a key stage goes on to
    // hide them.
    if (keyStage && _resourceService->GetAmount(ResourceType::Key) < MostKeys) {
        return;
    }
    for (const GameEntity& key : entities) {
        // Only switches the object off; the entity and its object are not destroyed here.
        key.gameObject().instance->SetActive(false);
    }
}

SaveCollectedCollectibleSystem::SaveCollectedCollectibleSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::Collected())), _contexts(contexts) {}

bool SaveCollectedCollectibleSystem::Filter(GameEntity entity) const {
    return entity.isCollectible() && entity.isCollected() && entity.hasPosition();
}

void SaveCollectedCollectibleSystem::Execute(std::span<const GameEntity> entities) {
    if (!_config->persistentCollectibles) {
        return;
    }
    for (const GameEntity& collected : entities) {
        _storage->SetBool(KeyOf(_contexts, collected), true);
    }
}

// Waits for both components, because the storage key cannot be built before the position is known.
DestroyClaimedCollectiblesSystem::DestroyClaimedCollectiblesSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game().CreateCollector(GameMatcher::AllOf({GameMatcher::Collectible(), GameMatcher::Position()}))),
      _contexts(contexts) {}

bool DestroyClaimedCollectiblesSystem::Filter(GameEntity entity) const {
    return entity.isCollectible() && entity.hasPosition() && HasSceneObject(entity);
}

void DestroyClaimedCollectiblesSystem::Execute(std::span<const GameEntity> entities) {
    for (const GameEntity& collectible : entities) {
        // A key that was never stored reads as false, so an uncollected pick-up stays on the
        // board.
        if (_storage->GetBool(KeyOf(_contexts, collectible), false)) {
            Engine::Destroy(collectible.gameObject().instance);
        }
    }
}

// Picking is added ahead of saving, which reacts to the collected mark that picking sets.
CollectibleSystems::CollectibleSystems(Contexts& contexts) : InjectableFeature("CollectibleSystems") {
    Add<PickCollectibleSystem>(contexts);
    Add<EnableKeySystem>(contexts);
    Add<PickOfferSystem>(contexts);
    Add<SaveCollectedCollectibleSystem>(contexts);
    Add<DestroyClaimedCollectiblesSystem>(contexts);
}

} // namespace Kelmaro
