#pragma once

#include "Engine/Entities/Systems.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

class Contexts;

namespace Kelmaro {

/// Starts the turn's point count at 0 when the run's clock first moves and after each player attack.
class StartCountingPointsSystem final : public Engine::Entities::ReactiveSystem<GameEntity> {
public:
    explicit StartCountingPointsSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
};

/// Clears the bonus points of every item on the board when the sling phase begins.
class ResetBonusPointsSystem final : public Engine::Entities::ReactiveSystem<GameEntity> {
public:
    explicit ResetBonusPointsSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
};

/// Adds counted points to the run's total when asked during gameplay; no pipeline builds it.
class CollectPointsSystem final : public Engine::Entities::ReactiveSystem<GameEntity> {
public:
    explicit CollectPointsSystem(Contexts& contexts);

    /// Adds `total` to the run's points, kept beside the turn's count.
    void AddToRoundTotal(int total);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> /*entities*/) override {}

    Contexts& _contexts;
};

} // namespace Kelmaro
