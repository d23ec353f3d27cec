/*
 * Keeps the player's owned currencies in the stored resources of the meta context. A change copies
 * the map, alters one entry and replaces the component, because the replacement is what the saving
 * system and the labels react to. The calls that take a Resource only unpack it for those that
 * take a type and an amount.
 */
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"

#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Kelmaro {

namespace {

/// Past the largest amount a purse stays full, and past the smallest it stays empty, rather than wrapping round.
int SaturatedSum(int held, int64_t change) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, so it can't overflow before the clamp: 2147483000 + 1000 gives
    // 2147484000 and is cut to 2147483647.
    return static_cast<int>(std::clamp<int64_t>(held + change, Limits::min(), Limits::max()));
}

} // namespace

ResourceService::ResourceService(Contexts& contexts) : _contexts(contexts) {}

int ResourceService::GetAmount(ResourceType type) const {
    // A currency without an entry makes this throw, so the stored map must hold every currency, as
    // InitResourceSystem fills it.
    return _contexts.meta().storedResources().values.at(type);
}

bool ResourceService::HasAmount(ResourceType type, int amount) const {
    return GetAmount(type) >= amount;
}

bool ResourceService::HasAmount(Resource worth) const {
    return HasAmount(worth.resourceType, worth.amount);
}

void ResourceService::Add(ResourceType currency, int amount) {
    std::map<ResourceType, int> values = _contexts.meta().storedResources().values;
    int& held = values.at(currency);
    held = SaturatedSum(held, amount);
    _contexts.meta().ReplaceStoredResources(std::move(values));
}

void ResourceService::Add(Resource value) {
    Add(value.resourceType, value.amount);
}

void ResourceService::Substract(ResourceType currencyType, int amount) {
    std::map<ResourceType, int> values = _contexts.meta().storedResources().values;
    int& held = values.at(currencyType);
    // Widening comes before the negation, since the smallest int has no positive counterpart in 32
    // bits.
    held = SaturatedSum(held, -int64_t{amount});
    _contexts.meta().ReplaceStoredResources(std::move(values));
}

void ResourceService::Substract(Resource value) {
    Substract(value.resourceType, value.amount);
}

bool ResourceService::TryPurchase(Resource resource) {
    return TryPurchase(resource.resourceType, resource.amount);
}

bool ResourceService::TryPurchase(ResourceType resType, int amount) {
    // A price equal to the owned amount passes: 100 owned pays 100 and leaves 0.
    if (!HasAmount(resType, amount)) {
        return false;
    }
    Substract(resType, amount);
    return true;
}

} // namespace Kelmaro
