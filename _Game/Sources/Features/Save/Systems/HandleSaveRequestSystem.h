#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Kelmaro::Common {
class IStorageService;
}

namespace Kelmaro {

/// Flushes the settings store once for a raised save request, then withdraws the request.
class HandleSaveRequestSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
public:
    explicit HandleSaveRequestSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity entity) const override { return entity.flagSaveRequest(); }
    void Execute(std::span<const MetaEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<Common::IStorageService> _storageService{this};
};

} // namespace Kelmaro
