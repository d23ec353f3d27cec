/*
 * Runs the life of a bubble set: makes it at the spawner, picks its reset bubble, pays out bubbles
 * that reach the collector and remakes the set when the reset bubble is hit. The systems do not
 * call one another but pass control through entity flags. A spawn or reset request makes a set,
 * the new set's flag starts a delayed pick, and a hit on the picked bubble leads to the next reset
 * request. Scene objects are made and destroyed through the pool service.
 */
#include "_Game/Sources/Features/Bubbles/Systems/BubbleSystems.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Sources/Features/Bubbles/Components/BubbleComponents.h"
#include "_Game/Sources/Features/Bubbles/Config/BubblesConfig.h"
#include "_Game/Sources/Features/Collectibles/Components/CollectibleComponents.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Interactables/Components/InteractableComponents.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Features/Shuriken/Config/ShurikenConfig.h"
#include "_Game/Sources/Features/Timer/Services/TimerService.h"
#include "_Game/Sources/Features/Vacuum/Components/VacuumComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

namespace Kelmaro {

namespace {

/// The time scale that holds the game still during the reset bubble's freeze; not quite 0, so that time still moves.
constexpr float FreezeTimeScale = 0.001f;

// Does nothing for an entity without a scene object, so callers need not check first.
void DestroyObjectOf(Common::IObjectPoolService& pool, GameEntity entity) {
    if (entity.hasGameObject()) {
        pool.Destroy(entity.gameObject().instance);
    }
}

/// Makes a fresh copy of the wave's set at the spawner, which the set's own bridge then flags as the set.
bool CreateSetAtSpawner(Contexts& contexts, Common::IObjectPoolService& pool) {
    GameEntity spawner = contexts.game().bubbleSpawnerEntity();
    // A board without a placed spawner is passed over silently; only a missing set is logged.
    if (spawner.IsNull() || !spawner.hasTransform()) {
        return false;
    }
    const Engine::Ref<Engine::GameObject> set = CurrentWaveBubbleSet(contexts);
    if (!set) {
        Engine::Log::Warning("The wave being played names no bubble set, so the board stays empty.");
        return false;
    }
    pool.CreateUnique(set, spawner.transform().instance->position(), Engine::Quaternion());
    return true;
}

} // namespace

// The stage's wave list comes before the wave's own config. With three waves in the list, numbers
// 0 to 2 pick from it, and -1 or 3 falls through to the wave's config. An entry within the list is
// returned even when it names no set. The result is empty when neither source applies.
Engine::Ref<Engine::GameObject> CurrentWaveBubbleSet(Contexts& contexts) {
    MetaContext& meta = contexts.meta();
    if (!meta.hasCurrentWave()) {
        return {};
    }
    const int wave = meta.currentWave().Number;
    if (meta.hasCurrentStage() && meta.currentStage().Config) {
        const std::vector<DungeonWaveConfig>& waves = meta.currentStage().Config->waves;
        if (wave >= 0 && size_t(wave) < waves.size()) {
            return waves[size_t(wave)].bubbleSet;
        }
    }
    if (meta.currentWave().Config) {
        return meta.currentWave().Config->bubbleSet;
    }
    return {};
}

CountPointsFromBubblesSystem::CountPointsFromBubblesSystem(Contexts& contexts)
    : TriggerReactiveSystem(contexts, CollisionEventType::Enter) {}

void CountPointsFromBubblesSystem::Execute(InputEntity /*contact*/, GameEntity /*collector*/, GameEntity bubble) {
    // A missing config or a kind without currency gives null here; the payout is then skipped but
    // the bubble is still removed.
    if (const auto* resourceBubble = dynamic_cast<const ResourceBubbleConfig*>(bubble.bubble().config.get())) {
        const Resource resource = resourceBubble->resource;
        const Engine::Vector3 position =
            bubble.hasTransform() ? bubble.transform().instance->position() : Engine::Vector3();
        // The payout is split over two entities: this one carries the amount and the starting
        // position, the other carries the resource marked as collected.
        GameEntity flight = _contexts.game().CreateEntity();
        // Every type other than SoftCurrency takes the game currency path.
        if (resource.resourceType == ResourceType::SoftCurrency) {
            flight.AddVacuumSoftCurrencyCollected(resource.amount, position);
        } else {
            flight.AddVacuumGameCurrencyCollected(resource.amount, position);
        }
        GameEntity collected = _contexts.game().CreateEntity();
        collected.AddResource(resource);
        collected.isCollected(true);
    }
    // Comes last because the config and position above are read from the bubble.
    DestroyObjectOf(*_pool, bubble);
}

RequestBubbleResetOnHitSystem::RequestBubbleResetOnHitSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::Hit().Added())), _contexts(contexts) {}

// The flags are tested as they stand now, so a bubble that has lost its hit or its reset role
// since it was collected is dropped.
bool RequestBubbleResetOnHitSystem::Filter(GameEntity entity) const {
    return entity.isHit() && entity.hasBubble() && entity.isResetItem();
}

void RequestBubbleResetOnHitSystem::Execute(std::span<const GameEntity> entities) {
    // Scene objects are gathered, not entities, because the freeze path destroys them in a later
    // callback.
    std::vector<Engine::Ref<Engine::GameObject>> hit;
    for (const GameEntity& bubble : entities) {
        if (bubble.hasGameObject()) {
            hit.push_back(bubble.gameObject().instance);
        }
    }
    const ResetBubbles& reset = _config->resetBubbles;
    if (!reset.freezeTime) {
        // One request is made however many bubbles are in the batch, so the set is remade once.
        _contexts.game().CreateEntity().isBubbleResetRequest(true);
        for (const Engine::Ref<Engine::GameObject>& object : hit) {
            _pool->Destroy(object);
        }
        return;
    }

    Engine::Ref<Engine::GameObject> effect;
    // One effect is shown, at the first hit bubble, even if several were hit together.
    if (reset.particle && !hit.empty()) {
        effect = _pool->Create(reset.particle, hit.front()->transform()->position(), Engine::Quaternion());
        effect->transform()->localScale(Engine::Vector3(0.0f));
        // Runs in real time, since at the frozen time scale the growth would hardly advance.
        Engine::Tweens::Scale(effect->transform(), reset.particleFinishScale, reset.particleTime)
            .SetDelay(reset.particleDelay)
            .SetEase(reset.particleScaleEase)
            .SetRealTime();
    }
    // At this scale one real second moves game time on by a thousandth of a second.
    Engine::Time::timeScale(FreezeTimeScale);
    // The freeze is counted in real seconds: the fixed steps, and with them the timers, all but stop meanwhile.
    const GameEntity set = _contexts.game().bubbleSetEntity();
    // The objects, the effect and the set are captured by value because this function has returned
    // by the time the callback runs.
    Engine::Tweens::DelayedCall(*this, reset.freezeDuration, [this, hit, effect, set] {
        // A pause that began during the freeze holds the time scale itself, and gives it back when it ends.
        if (!_contexts.game().isPaused()) {
            // Play resumes at the shuriken's shooting time scale, which need not be 1.
            Engine::Time::timeScale(_shurikenConfig->shootTimeScale);
        }
        // A set that went meanwhile, with its stage or its run, is not made again on a board that did not ask.
        if (set.isEnabled()) {
            _contexts.game().CreateEntity().isBubbleResetRequest(true);
        }
        for (const Engine::Ref<Engine::GameObject>& object : hit) {
            _pool->Destroy(object);
        }
        if (effect) {
            _pool->Destroy(effect);
        }
    });
}

CleanupBubblesSystem::CleanupBubblesSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::GameOver), _bubbles(contexts.game().GetGroup(GameMatcher::Bubble())) {}

void CleanupBubblesSystem::OnEnter(GameState /*previous*/) {
    // The entities are walked through the buffer, so bubbles leaving the group as they are
    // destroyed do not disturb the loop.
    for (const GameEntity& bubble : _bubbles.GetEntities(_buffer)) {
        DestroyObjectOf(*_pool, bubble);
    }
}

SpawnBubbleSetSystem::SpawnBubbleSetSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::SpawnAbsorbingItemsRequest().Added())),
      _contexts(contexts),
      _hitBubbles(contexts.game().GetGroup(GameMatcher::AllOf({GameMatcher::Bubble(), GameMatcher::Hit()}))) {}

void SpawnBubbleSetSystem::Execute(std::span<const GameEntity> /*entities*/) {
    GameContext& game = _contexts.game();
    // The collector listens for the flag being added, so it must be lowered before a later request
    // can be noticed.
    game.isSpawnAbsorbingItemsRequest(false);
    if (const GameEntity set = game.bubbleSetEntity(); !set.IsNull()) {
        DestroyObjectOf(*_pool, set);
    }
    // Bubbles already hit are cleared one by one besides the set. ResetBubbleSetSystem does not do
    // this, so those bubbles stay through a reset.
    for (const GameEntity& bubble : _hitBubbles.GetEntities(_buffer)) {
        DestroyObjectOf(*_pool, bubble);
    }
    // The set is made first, and the used shurikens go back to 0 only if that worked. A reset
    // after a hit leaves the count as it is.
    if (CreateSetAtSpawner(_contexts, *_pool) && game.hasShurikenCount()) {
        game.shurikenCount().UsedCount = 0;
    }
}

ResetBubbleSetSystem::ResetBubbleSetSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::BubbleResetRequest().Added())), _contexts(contexts) {}

void ResetBubbleSetSystem::Execute(std::span<const GameEntity> /*entities*/) {
    // The old set goes before the new one is made, so the two do not stand on the board together.
    if (const GameEntity set = _contexts.game().bubbleSetEntity(); !set.IsNull()) {
        DestroyObjectOf(*_pool, set);
    }
    CreateSetAtSpawner(_contexts, *_pool);
}

PickResetBubbleSystem::PickResetBubbleSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::BubbleSet().Added())),
      _contexts(contexts),
      _candidates(contexts.game().GetGroup(
          GameMatcher::AllOf({GameMatcher::Bubble(), GameMatcher::PossibleResetItem()}).NoneOf({GameMatcher::Hit()}))) {
}

void PickResetBubbleSystem::Execute(std::span<const GameEntity> /*entities*/) {
    // The old choice loses its flag at once, so no bubble holds the role during the delay before
    // the next pick.
    if (GameEntity current = _contexts.game().resetItemEntity(); !current.IsNull()) {
        current.isResetItem(false);
    }
    // The candidates are read when the timer fires, so bubbles that join the group within this
    // tenth of a second can be chosen too.
    _timerService->SetTimer(0.1f, [this] { Pick(); });
}

void PickResetBubbleSystem::Pick() {
    const std::vector<GameEntity>& candidates = _candidates.GetEntities(_buffer);
    // A set with no eligible bubble simply has no reset bubble.
    if (candidates.empty()) {
        return;
    }
    // The upper bound is exclusive: five candidates give an index from 0 to 4.
    const GameEntity chosen = candidates[size_t(Engine::Random::Range(0, int(candidates.size())))];
    // Two sets made within the delay each choose one; only the last choice may stand.
    if (GameEntity earlier = _contexts.game().resetItemEntity(); !earlier.IsNull() && earlier != chosen) {
        earlier.isResetItem(false);
    }
    chosen.isResetItem(true);
    chosen.isBubbleArmor(true);
    if (chosen.hasCollider2D()) {
        // A solid collider makes shurikens bounce, while a trigger registers the touch and lets
        // them pass.
        chosen.collider2D().value->isTrigger(!_config->resetBubbles.reflectShuriken);
    }
    // The role, the armour and the collider setting stand even for a bubble without a body; only
    // the physics steps are skipped.
    if (!chosen.hasRigidbody2D()) {
        return;
    }
    const Engine::Ref<Engine::Rigidbody2D> body = chosen.rigidbody2D().value;
    // A kinematic body is not moved by gravity or by impacts, so the chosen bubble keeps its
    // place.
    body->isKinematic(true);
    body->Sleep();
    _timerService->SetTimer(1.0f, [chosen] {
        // The bubble may be gone a second later, so its entity and body are checked again. Waking
        // does not undo the kinematic setting.
        if (chosen.isEnabled() && chosen.hasRigidbody2D()) {
            chosen.rigidbody2D().value->WakeUp();
        }
    });
}

} // namespace Kelmaro
