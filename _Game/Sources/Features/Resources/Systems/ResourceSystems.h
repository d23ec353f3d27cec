#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/GameState/Systems/EnterGameStateSystem.h"
#include "_Game/Sources/Features/Resources/Components/ResourceType.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <map>
#include <string>

class Contexts;

namespace Kelmaro::Common {
class IStorageService;
}

namespace Kelmaro {

class ResourceService;

/// The settings key that keeps the owned amount of one currency.
std::string ResourceKey(ResourceType type);
/// Every currency at zero, in the order of the enumeration.
std::map<ResourceType, int> EmptyResources();

/// Loads the owned amounts from the settings store once, at start.
class InitResourceSystem final : public Engine::Entities::IInitializeSystem, public Engine::Injectable {
public:
    explicit InitResourceSystem(Contexts& contexts);
    void Initialize() override;

private:
    Contexts& _contexts;
    Engine::Injected<Common::IStorageService> _storage{this};
};

/// Writes the owned amounts to the settings store whenever they change; flushing is left to the save requests.
class SaveResourceSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
public:
    explicit SaveResourceSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity entity) const override { return entity.hasStoredResources(); }
    void Execute(std::span<const MetaEntity> entities) override;

    Engine::Injected<Common::IStorageService> _storage{this};
};

/// Counts each collected amount on the board into the run's resources.
class AddRoundResourceSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit AddRoundResourceSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
};

/// Banks the coins of the run into the owned amounts; the run's other currencies stay behind.
class CollectRoundResourceSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>,
                                         public Engine::Injectable {
public:
    explicit CollectRoundResourceSystem(Contexts& contexts);

private:
    // A request raised in a frame is destroyed by that frame's cleanup before the next fixed step sees it.
    bool Filter(MetaEntity /*entity*/) const override { return true; }
    void Execute(std::span<const MetaEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<ResourceService> _resourceService{this};
};

/// Starts every run with nothing gathered.
class ResetRoundResourcesSystem final : public EnterGameStateSystem {
public:
    explicit ResetRoundResourcesSystem(Contexts& contexts);

private:
    void OnEnter(GameState previous) override;
};

/// Starts every run with no reroll paid for.
class ResetRerollExpensesSystem final : public EnterGameStateSystem {
public:
    explicit ResetRerollExpensesSystem(Contexts& contexts);

private:
    void OnEnter(GameState previous) override;
};

/// Adds each collected amount straight to the owned amounts. No pipeline runs it: a run banks through its resources.
class CollectResourceSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit CollectResourceSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Engine::Injected<ResourceService> _resourceService{this};
};

} // namespace Kelmaro
