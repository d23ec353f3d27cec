#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <vector>

class Contexts;

namespace Kelmaro {

/// Gives every board item the skill of its item.
class SkillsDistributionSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit SkillsDistributionSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;
};

/// Queues the skills of the board items in the container once a check begins.
class ItemSkillsCheckSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit ItemSkillsCheckSystem(Contexts& contexts);

private:
    bool Filter(GameEntity /*entity*/) const override { return true; }
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Entities::Group<GameEntity>& _containedItems;
    std::vector<GameEntity> _buffer;
};

/// Fires the queued skills one at a time and asks for the points once every one is done.
class ItemSkillQueueSystem final : public Engine::Entities::IExecuteSystem, public Engine::Injectable {
public:
    explicit ItemSkillQueueSystem(Contexts& contexts);
    void Execute() override;

    /// Takes the item out of the queue, so that the next one may fire.
    void CheckSkillAsDone(GameEntity entity);

private:
    Contexts& _contexts;
};

/// Waits for the points of a spin during gameplay; there is nothing more for it to do.
class SpinSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit SpinSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> /*entities*/) override {}

    Contexts& _contexts;
};

/// Starts every level with nothing vacuumed.
class InitTotalVacuumedSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
public:
    explicit InitTotalVacuumedSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity entity) const override;
    void Execute(std::span<const MetaEntity> entities) override;

    Contexts& _contexts;
};

} // namespace Kelmaro
