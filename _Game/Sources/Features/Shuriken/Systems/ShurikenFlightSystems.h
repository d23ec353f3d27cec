#pragma once

#include "Engine/Entities/Collector.h"
#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Physics/Collision.h"
#include "_Game/Sources/Features/Physics/Systems/ContactReactiveSystems.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

class Contexts;

namespace Kelmaro::Common {
class IObjectPoolService;
}

namespace Kelmaro {

class ShurikenConfig;

/// Stops a shuriken for good: it stays where it is, still and without a collider, until the phase ends.
void StopShuriken(GameEntity shuriken);

/// Counts each wall that a shuriken bounces off; the physics does the bounce.
class ShurikenHitObstacleSystem final : public Collision2DReactiveSystem, public Engine::Injectable {
public:
    explicit ShurikenHitObstacleSystem(Contexts& contexts);

    /// Ends a shuriken on the spot: a burst where it is, and its object back to the pool. The walls keep shurikens
    /// in play, so the fixed step does not call it.
    void BreakShuriken(GameEntity shuriken);
    /// Turns a shuriken's velocity back off the wall, mirrored about the normal of the collision's first contact;
    /// the physics bounces shurikens itself, so the fixed step does not call it either.
    static void MirrorVelocity(GameEntity shuriken, const Engine::Collision2D& collision);

private:
    bool FilterDetectorEntity(GameEntity entity) const override { return entity.isShuriken(); }
    bool FilterColliderEntity(GameEntity entity) const override { return entity.isObstacle(); }
    void Execute(InputEntity contact, GameEntity shuriken, GameEntity obstacle) override;

    Engine::Injected<Common::IObjectPoolService> _poolService{this};
    Engine::Injected<ShurikenConfig> _config{this};
};

/// A solid armoured bubble loses its armour to a shuriken and lets the next one through to hit it.
class ShurikenCollisionsBubbleSystem final : public Collision2DReactiveSystem {
public:
    explicit ShurikenCollisionsBubbleSystem(Contexts& contexts);

private:
    bool FilterDetectorEntity(GameEntity entity) const override { return entity.isShuriken(); }
    bool FilterColliderEntity(GameEntity entity) const override { return entity.hasBubble() && !entity.isHit(); }
    void Execute(InputEntity contact, GameEntity shuriken, GameEntity bubble) override;
};

/// Stops a shuriken that reaches the collector at the bottom of the board.
class DestroyShurikenSystem final : public TriggerReactiveSystem {
public:
    explicit DestroyShurikenSystem(Contexts& contexts);

private:
    bool FilterDetectorEntity(GameEntity entity) const override { return entity.isShuriken(); }
    bool FilterTriggerEntity(GameEntity entity) const override { return entity.isBubblePointsCollector(); }
    void Execute(InputEntity contact, GameEntity shuriken, GameEntity collector) override;
};

/// Stops every shuriken in flight that has fallen below the board.
class DestroyShurikenByHeightSystem final : public Engine::Entities::IExecuteSystem, public Engine::Injectable {
public:
    explicit DestroyShurikenByHeightSystem(Contexts& contexts);
    void Execute() override;

private:
    Engine::Entities::Group<GameEntity>& _flying;
    std::vector<GameEntity> _buffer;
    Engine::Injected<ShurikenConfig> _config{this};
};

/// Stops every shuriken that has flown longer than its lifetime of game time.
class DestroyShurikenByLifetimeSystem final : public Engine::Entities::IExecuteSystem, public Engine::Injectable {
public:
    explicit DestroyShurikenByLifetimeSystem(Contexts& contexts);
    void Execute() override;

private:
    Engine::Entities::Group<GameEntity>& _flying;
    std::vector<GameEntity> _buffer;
    Engine::Injected<ShurikenConfig> _config{this};
};

/// Ends the sling phase once every shuriken has stopped and every hit bubble has come to rest.
class FinishShurikenPhaseSystem final : public Engine::Entities::IReactiveSystem, public Engine::Injectable {
public:
    explicit FinishShurikenPhaseSystem(Contexts& contexts);

    void Execute() override;
    void Activate() override { _collector.Activate(); }
    void Deactivate() override { _collector.Deactivate(); }
    void Clear() override;

private:
    /// True when the phase could end but for a hit bubble that still moves.
    bool TryFinish();

    Contexts& _contexts;
    Engine::Entities::Collector<GameEntity> _collector;
    Engine::Entities::Group<GameEntity>& _shurikens;
    Engine::Entities::Group<GameEntity>& _hitBubbles;
    std::vector<GameEntity> _buffer;
    // A bubble that comes to rest raises no event, so a check held back by a moving one is repeated every frame.
    bool _waitingForBubbles = false;
    float _waitingSince = 0.0f;
    Engine::InjectedList<Common::IObjectPoolService> _pools{this};
    Engine::Injected<ShurikenConfig> _config{this};
};

/// Slows the game to the sling phase's time scale when the sling is armed or a shuriken flies.
class StartShurikenSlowMotionSystem final : public Engine::Entities::ReactiveSystem<GameEntity>,
                                            public Engine::Injectable {
public:
    explicit StartShurikenSlowMotionSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<ShurikenConfig> _config{this};
};

/// Restores normal time once the clock has left the flight and the state before was no flight either.
class FinishShurikenSlowMotionSystem final : public Engine::Entities::ReactiveSystem<GameEntity> {
public:
    explicit FinishShurikenSlowMotionSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
};

} // namespace Kelmaro
