#pragma once

#include "Engine/Entities/Systems.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockState.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Kelmaro {

/// Sets the clock to the run between waves whenever play begins.
class InitCombatClockSystem final : public Engine::Entities::ReactiveSystem<MetaEntity> {
public:
    explicit InitCombatClockSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity entity) const override;
    void Execute(std::span<const MetaEntity> entities) override;

    Contexts& _contexts;
};

/// Moves the clock one step for each progress request made during play, unless the player lies dead.
class ProgressCombatClockSystem final : public Engine::Entities::ReactiveSystem<GameEntity> {
public:
    explicit ProgressCombatClockSystem(Contexts& contexts);

    /// The state that follows `current` when no override is set.
    static CombatClockState NextState(CombatClockState current);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
};

} // namespace Kelmaro
