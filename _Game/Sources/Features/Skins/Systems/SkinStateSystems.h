#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Kelmaro {

class SkinService;
namespace Common {
class IStorageService;
}

/// Gives every player the default skin and puts on the skin worn last, or the default one.
class InitSkinsSystem final : public Engine::Entities::IInitializeSystem, public Engine::Injectable {
public:
    explicit InitSkinsSystem(Contexts& contexts);
    void Initialize() override;

private:
    Engine::Injected<SkinService> _skinService{this};
    Engine::Injected<Common::IStorageService> _storage{this};
};

/// Remembers the worn skin by its name.
class SaveCurrentSkinSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
public:
    explicit SaveCurrentSkinSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity entity) const override;
    void Execute(std::span<const MetaEntity> entities) override;

    Engine::Injected<Common::IStorageService> _storage{this};
};

} // namespace Kelmaro
