#pragma once

#include "Engine/Entities/Systems.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"

#include <vector>

class Contexts;

namespace Kelmaro {

/// Base of the systems that work on every bearer of status effects once the clock leaves the player's attack.
class StatusEffectTurnSystem : public Engine::Entities::ReactiveSystem<GameEntity> {
protected:
    explicit StatusEffectTurnSystem(Contexts& contexts);

    virtual void OnTurnEnded(const GameEntity& bearer) = 0;

    Contexts& _contexts;

private:
    bool Filter(GameEntity entity) const final;
    void Execute(std::span<const GameEntity> entities) final;

    Engine::Entities::Group<GameEntity>& _bearers;
    std::vector<GameEntity> _buffer;
};

/// Takes off the effects that have lasted their turns, before they can act again.
class StatusEffectRemoveSystem final : public StatusEffectTurnSystem {
public:
    explicit StatusEffectRemoveSystem(Contexts& contexts) : StatusEffectTurnSystem(contexts) {}

private:
    void OnTurnEnded(const GameEntity& bearer) override;
};

/// Lets the effects on one bearer react with each other.
class ProcessStatusEffectCombosSystem final : public Engine::Entities::ReactiveSystem<GameEntity> {
public:
    explicit ProcessStatusEffectCombosSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
};

/// Deals each effect's damage or healing to its bearer.
class ProcessStatusEffectActionsSystem final : public StatusEffectTurnSystem {
public:
    explicit ProcessStatusEffectActionsSystem(Contexts& contexts) : StatusEffectTurnSystem(contexts) {}

private:
    void OnTurnEnded(const GameEntity& bearer) override;
};

/// Counts one more turn on every effect.
class StatusEffectDurationSystem final : public StatusEffectTurnSystem {
public:
    explicit StatusEffectDurationSystem(Contexts& contexts) : StatusEffectTurnSystem(contexts) {}

private:
    void OnTurnEnded(const GameEntity& bearer) override;
};

} // namespace Kelmaro
