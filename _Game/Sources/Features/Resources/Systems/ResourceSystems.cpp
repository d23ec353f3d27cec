/*
 * Carries currency from the settings store into the meta context, through a run and back.
 * InitResourceSystem fills the stored amounts, ResourceService replaces them, and
 * SaveResourceSystem writes them out. Amounts collected in a run go to a separate map, from which
 * only the soft currency is banked when a request asks for it. Entering gameplay sets that map and
 * the reroll expenses back to zero, so a run must be banked before the next one starts.
 */
#include "_Game/Sources/Features/Resources/Systems/ResourceSystems.h"

#include "Engine/Core/EnumNames.h"
#include "_Game/Sources/Features/Collectibles/Components/CollectibleComponents.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"
#include "_KelmaroCommon/Scripts/Storage/StoredRange.h"

#include <fmt/format.h>

namespace Kelmaro {

// The member's name is part of the key: ResourceType::Key gives "kel.resource.Key". Renaming a
// member would therefore lose touch with the amount saved under its old name.
std::string ResourceKey(ResourceType type) {
    return fmt::format("{0}.{1}", "kel.resource", Engine::EnumName(type));
}

// Walking the enumeration gives a new currency its entry without a change here, and
// ResourceService relies on every entry being there.
std::map<ResourceType, int> EmptyResources() {
    std::map<ResourceType, int> values;
    for (const Engine::EnumMember& member : Engine::EnumMembers<ResourceType>()) {
        values[static_cast<ResourceType>(member.value)] = 0;
    }
    return values;
}

InitResourceSystem::InitResourceSystem(Contexts& contexts) : _contexts(contexts) {}

void InitResourceSystem::Initialize() {
    std::map<ResourceType, int> values = EmptyResources();
    for (auto& [type, amount] : values) {
        // The stored number is read within the bounds of zero and LargestStoredCount.
        amount = Common::GetIntWithin(*_storage, ResourceKey(type), 0, 0, Common::LargestStoredCount);
    }
    _contexts.meta().ReplaceStoredResources(std::move(values));
}

SaveResourceSystem::SaveResourceSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::StoredResources())) {}

void SaveResourceSystem::Execute(std::span<const MetaEntity> entities) {
    // Only the first entity is read, as the context keeps the stored amounts in one place; the
    // call needs at least one entity. All currencies are written, not just the changed one.
    for (const auto& [type, amount] : entities.front().storedResources().values) {
        _storage->SetInt(ResourceKey(type), amount);
    }
}

AddRoundResourceSystem::AddRoundResourceSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game().CreateCollector(GameMatcher::AllOf({GameMatcher::Resource(), GameMatcher::Collected()}))),
      _contexts(contexts) {}

// Execute reads the resource without checking for it, so an entity that has lost it must be
// dropped here.
bool AddRoundResourceSystem::Filter(GameEntity entity) const {
    return entity.hasResource() && entity.isCollected();
}

void AddRoundResourceSystem::Execute(std::span<const GameEntity> entities) {
    MetaContext& meta = _contexts.meta();
    // Without a map from the start of the run, counting begins at zero.
    std::map<ResourceType, int> values = meta.hasRoundResources() ? meta.roundResources().values : EmptyResources();
    for (const GameEntity& entity : entities) {
        const Resource& resource = entity.resource().value;
        // A currency missing from the map gets a new entry that starts at zero.
        values[resource.resourceType] += resource.amount;
    }
    // The whole batch is stored in one replacement: 20 coins with 5 and 7 collected become 32, and
    // listeners hear of it once.
    meta.ReplaceRoundResources(std::move(values));
}

CollectRoundResourceSystem::CollectRoundResourceSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::CollectRoundResourcesRequest())),
      _contexts(contexts) {}

// The requests themselves are not looked at, so several in one step bank the coins once. The run's
// map is left as it is, which lets the views go on showing it.
void CollectRoundResourceSystem::Execute(std::span<const MetaEntity> /*entities*/) {
    if (!_contexts.meta().hasRoundResources()) {
        return;
    }
    const std::map<ResourceType, int>& round = _contexts.meta().roundResources().values;
    // The run's map may lack a currency, so a missing coin entry counts as zero instead of
    // throwing.
    const auto coins = round.find(ResourceType::SoftCurrency);
    _resourceService->Add(ResourceType::SoftCurrency, coins == round.end() ? 0 : coins->second);
}

ResetRoundResourcesSystem::ResetRoundResourcesSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::Gameplay) {}

// The whole map is replaced, so a currency whose entry was missing after the last run has one
// again.
void ResetRoundResourcesSystem::OnEnter(GameState /*previous*/) {
    _contexts.meta().ReplaceRoundResources(EmptyResources());
}

ResetRerollExpensesSystem::ResetRerollExpensesSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::Gameplay) {}

void ResetRerollExpensesSystem::OnEnter(GameState /*previous*/) {
    _contexts.meta().ReplaceRoundRerollExpenses(EmptyResources());
}

CollectResourceSystem::CollectResourceSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game().CreateCollector(GameMatcher::AllOf({GameMatcher::Resource(), GameMatcher::Collected()}))) {}

bool CollectResourceSystem::Filter(GameEntity entity) const {
    return entity.hasResource() && entity.isCollected();
}

void CollectResourceSystem::Execute(std::span<const GameEntity> entities) {
    for (const GameEntity& entity : entities) {
        // This reacts to the same entities as AddRoundResourceSystem. With both in one pipeline,
        // coins would count twice: once here and once when the run is banked.
        _resourceService->Add(entity.resource().value);
    }
}

} // namespace Kelmaro
