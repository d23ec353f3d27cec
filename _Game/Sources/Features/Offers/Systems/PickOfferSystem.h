#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/Offers/Components/OfferType.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Kelmaro {

class IAdService;
class OffersConfig;
class ResourceService;
class SkinService;

/// Takes the next offer of the queue at every game over and stores what the player's situation makes of it.
class PickOfferSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
public:
    explicit PickOfferSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity entity) const override;
    void Execute(std::span<const MetaEntity> entities) override;
    bool IsValidSituation() const;
    OfferType Validated(OfferType queued) const;

    Contexts& _contexts;
    Engine::Injected<OffersConfig> _config{this};
    Engine::Injected<SkinService> _skinService{this};
    Engine::Injected<ResourceService> _resourceService{this};
    Engine::Injected<IAdService> _adService{this};
};

} // namespace Kelmaro
