#include "_Game/Sources/Features/Resources/Services/ResourceService.h"

#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

ResourceService::ResourceService(Contexts& contexts) : _contexts(contexts) {}

int ResourceService::GetAmount(ResourceType type) const {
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
    values.at(currency) += amount;
    _contexts.meta().ReplaceStoredResources(std::move(values));
}

void ResourceService::Add(Resource value) {
    Add(value.resourceType, value.amount);
}

void ResourceService::Substract(ResourceType currencyType, int amount) {
    Add(currencyType, -amount);
}

void ResourceService::Substract(Resource value) {
    Substract(value.resourceType, value.amount);
}

bool ResourceService::TryPurchase(Resource resource) {
    return TryPurchase(resource.resourceType, resource.amount);
}

bool ResourceService::TryPurchase(ResourceType resType, int amount) {
    if (!HasAmount(resType, amount)) {
        return false;
    }
    Substract(resType, amount);
    return true;
}

} // namespace Kelmaro
