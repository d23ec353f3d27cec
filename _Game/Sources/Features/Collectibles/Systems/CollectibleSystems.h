#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Core/InjectableFeature.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"
#include "_Game/Sources/Generated/Input/InputEntity.h"

#include <string>

class Contexts;

namespace Kelmaro {

class CollectibleConfig;
class ResourceService;
namespace Common {
class IStorageService;
}

/// The settings key under which a pick-up at this board position counts as collected.
std::string CollectibleKey(int dungeon, int stage, float x, float y, float z);

/// Collects whatever collectible a trigger contact touched, whatever touched it.
class PickCollectibleSystem final : public Engine::Entities::ReactiveSystem<InputEntity> {
public:
    explicit PickCollectibleSystem(Contexts& contexts);

private:
    bool Filter(InputEntity entity) const override;
    void Execute(std::span<const InputEntity> entities) override;
};

/// Takes a board's keys away unless the stage is one for keys and the player holds fewer than three.
class EnableKeySystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit EnableKeySystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<CollectibleConfig> _config{this};
    Engine::Injected<ResourceService> _resourceService{this};
};

/// Remembers each collected pick-up by its board position.
class SaveCollectedCollectibleSystem final : public Engine::Entities::ReactiveSystem<GameEntity>,
                                             public Engine::Injectable {
public:
    explicit SaveCollectedCollectibleSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<Common::IStorageService> _storage{this};
    Engine::Injected<CollectibleConfig> _config{this};
};

/// Removes a pick-up that was collected at its board position before.
class DestroyClaimedCollectiblesSystem final : public Engine::Entities::ReactiveSystem<GameEntity>,
                                               public Engine::Injectable {
public:
    explicit DestroyClaimedCollectiblesSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<Common::IStorageService> _storage{this};
};

/// The pick-ups of the boards, and the end-of-level offer.
class CollectibleSystems final : public InjectableFeature {
public:
    explicit CollectibleSystems(Contexts& contexts);
};

} // namespace Kelmaro
