/*
 * Carries item skills from config to firing and then on to the points. SkillsDistributionSystem
 * puts the skill of an item's config on its entity; when the checking flag is added,
 * ItemSkillsCheckSystem collects the contained items that have a skill, and ItemSkillQueueSystem
 * triggers them in turn. The two share the SkillsCheck map, which is replaced whole at each
 * change. An item leaves the map through CheckSkillAsDone, and a map with nothing unfinished ends
 * the check and raises CollectPointsRequest.
 */
#include "_Game/Sources/Features/Spin/Systems/SkillSystems.h"

#include "Engine/Core/Log.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Items/Components/ItemComponents.h"
#include "_Game/Sources/Features/Items/Components/SkillsCheckComponent.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Features/Points/Components/PointsComponents.h"
#include "_Game/Sources/Features/Vacuum/Components/VacuumComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"

#include <algorithm>

namespace Kelmaro {
namespace {

bool InGameplay(Contexts& contexts) {
    MetaContext& meta = contexts.meta();
    return meta.hasGameState() && meta.gameState().current == GameState::Gameplay;
}

} // namespace

SkillsDistributionSystem::SkillsDistributionSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::GameplayItem())) {}

// Entities without a config or a skill stop here, so Execute can follow both references without
// testing them.
bool SkillsDistributionSystem::Filter(GameEntity entity) const {
    return entity.hasGameplayItem() && entity.gameplayItem().itemConfig &&
           entity.gameplayItem().itemConfig->skillConfig;
}

void SkillsDistributionSystem::Execute(std::span<const GameEntity> entities) {
    for (const GameEntity& entity : entities) {
        entity.ReplaceSkill(entity.gameplayItem().itemConfig->skillConfig);
    }
}

ItemSkillsCheckSystem::ItemSkillsCheckSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::ItemSkillChecking().Added())),
      _contexts(contexts),
      _containedItems(
          contexts.game().GetGroup(GameMatcher::AllOf({GameMatcher::GameplayItem(), GameMatcher::InContainer()}))) {}

// The entities that triggered the run are ignored: the queue is built afresh from whatever is in
// the container now.
void ItemSkillsCheckSystem::Execute(std::span<const GameEntity> /*entities*/) {
    std::map<GameEntity, bool> queue;
    for (const GameEntity& item : _containedItems.GetEntities(_buffer)) {
        const Engine::Ref<ItemConfig>& config = item.gameplayItem().itemConfig;
        if (config && config->skillConfig) {
            queue.emplace(item, false);
        }
    }
    Engine::Log::Info("Dictionary count: {0}", queue.size());
    // An empty map is stored as well. The queue system then finds nothing unfinished and goes
    // straight to the points request.
    _contexts.game().ReplaceSkillsCheck(std::move(queue));
}

ItemSkillQueueSystem::ItemSkillQueueSystem(Contexts& contexts) : _contexts(contexts) {}

// With A and B queued, one call triggers A and later calls return while A is still triggered.
// CheckSkillAsDone(A) leaves only B, which fires next; once B is gone the empty map ends the
// check.
void ItemSkillQueueSystem::Execute() {
    GameContext& game = _contexts.game();
    if (!InGameplay(_contexts) || !game.isItemSkillChecking() || !game.hasSkillsCheck()) {
        return;
    }
    const std::map<GameEntity, bool>& queue = game.skillsCheck().skillsCheckDict;
    for (const auto& [entity, isDone] : queue) {
        if (entity.isItemSkillTriggered()) {
            return;
        }
        if (!entity.hasGameplayItem()) {
            CheckSkillAsDone(entity);
            // CheckSkillAsDone has just replaced the map this loop walks over, so the loop must
            // not go on.
            return;
        }
        if (isDone) {
            continue;
        }
        entity.isItemSkillTriggered(true);
        break;
    }
    const std::map<GameEntity, bool>& after = game.skillsCheck().skillsCheckDict;
    // An item triggered in this same call still has false in the map, so the check cannot end
    // before that item is done.
    if (std::ranges::all_of(after, [](const auto& entry) { return entry.second; })) {
        game.isItemSkillChecking(false);
        game.isCollectPointsRequest(true);
    }
}

void ItemSkillQueueSystem::CheckSkillAsDone(GameEntity entity) {
    GameContext& game = _contexts.game();
    // A destroyed entity can no longer take the flag, but it must still leave the queue or it
    // would hold up the rest.
    if (entity.isEnabled()) {
        entity.isItemSkillTriggered(false);
    }
    std::map<GameEntity, bool> queue = game.skillsCheck().skillsCheckDict;
    queue.erase(entity);
    game.ReplaceSkillsCheck(std::move(queue));
}

SpinSystem::SpinSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CollectPointsRequest().Added())),
      _contexts(contexts) {}

bool SpinSystem::Filter(GameEntity /*entity*/) const {
    return InGameplay(_contexts);
}

InitTotalVacuumedSystem::InitTotalVacuumedSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::GameState())), _contexts(contexts) {}

bool InitTotalVacuumedSystem::Filter(MetaEntity entity) const {
    return entity.hasGameState() && entity.gameState().current == GameState::Gameplay;
}

void InitTotalVacuumedSystem::Execute(std::span<const MetaEntity> /*entities*/) {
    _contexts.game().CreateEntity().AddTotalVacuumedPerLevel(0);
}

} // namespace Kelmaro
