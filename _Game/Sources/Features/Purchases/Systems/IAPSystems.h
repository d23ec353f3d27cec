#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Core/InjectableFeature.h"
#include "_Game/Sources/Features/Resources/Components/ResourceType.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <string_view>

class Contexts;

namespace Kelmaro {

class ResourceService;

/// Credits one currency for every confirmed purchase of one product.
class ConfirmPackIAPSystem : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
public:
    ConfirmPackIAPSystem(Contexts& contexts, std::string_view productId, ResourceType currency, int amount);

private:
    bool Filter(MetaEntity entity) const override { return entity.hasConfirmIAP(); }
    void Execute(std::span<const MetaEntity> entities) override;

    std::string_view _productId;
    ResourceType _currency;
    int _amount;
    Engine::Injected<ResourceService> _resourceService{this};
};

/// Credits the coins of each confirmed huge coin pack.
class ConfirmSCPackIAPSystem final : public ConfirmPackIAPSystem {
public:
    explicit ConfirmSCPackIAPSystem(Contexts& contexts);
};

/// Credits the gems of each confirmed huge gem pack.
class ConfirmHCPackIAPSystem final : public ConfirmPackIAPSystem {
public:
    explicit ConfirmHCPackIAPSystem(Contexts& contexts);
};

/// The crediting of confirmed store purchases; no pipeline runs it until a store is integrated.
class IAPSystems final : public InjectableFeature {
public:
    explicit IAPSystems(Contexts& contexts);
};

} // namespace Kelmaro
