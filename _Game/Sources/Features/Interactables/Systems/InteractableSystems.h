#pragma once

#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/Physics/Systems/ContactReactiveSystems.h"

namespace Kelmaro::Common {
class IObjectPoolService;
}

namespace Kelmaro {

class BubblesConfig;
class InteractablesConfig;
class ShurikenConfig;
class SkillService;

/// A shuriken that hits a bumper counts a bounce and speeds up by the bumper's factor; the physics does the bounce.
class ShurikenHitBumperSystem final : public Collision2DReactiveSystem {
public:
    explicit ShurikenHitBumperSystem(Contexts& contexts);

private:
    bool FilterDetectorEntity(GameEntity entity) const override { return entity.isShuriken(); }
    bool FilterColliderEntity(GameEntity entity) const override { return entity.hasBumper(); }
    void Execute(InputEntity contact, GameEntity shuriken, GameEntity bumper) override;
};

/// Where a gate puts a copy of a bubble of this radius: two radii from it along `direction`, kept between the side
/// walls, so that a bubble falling along a wall is not copied into or behind it.
Engine::Vector3 GateCopyPosition(Engine::Vector3 bubble, float radius, Engine::Vector3 direction);

/// A falling bubble that enters a gate comes out as several, the copies beside it.
class MultiplyBubblesSystem final : public TriggerReactiveSystem, public Engine::Injectable {
public:
    explicit MultiplyBubblesSystem(Contexts& contexts);

private:
    bool FilterDetectorEntity(GameEntity entity) const override { return entity.hasGateMultiplier(); }
    bool FilterTriggerEntity(GameEntity entity) const override { return entity.hasBubble(); }
    void Execute(InputEntity contact, GameEntity gate, GameEntity bubble) override;

    Engine::Injected<Common::IObjectPoolService> _pool{this};
    Engine::Injected<BubblesConfig> _bubblesConfig{this};
    Engine::Injected<InteractablesConfig> _config{this};
};

/// A shuriken that enters a gate leaves it as a fan of shurikens centred on its own course.
class MultiplyShurikensSystem final : public TriggerReactiveSystem, public Engine::Injectable {
public:
    explicit MultiplyShurikensSystem(Contexts& contexts);

private:
    bool FilterDetectorEntity(GameEntity entity) const override { return entity.hasGateMultiplier(); }
    bool FilterTriggerEntity(GameEntity entity) const override { return entity.isShuriken(); }
    void Execute(InputEntity contact, GameEntity gate, GameEntity shuriken) override;
    /// True when this gate must leave the shuriken alone: it made it, or the shuriken came through it before.
    bool IsDescendedFrom(GameEntity gate, GameEntity shuriken) const;

    Engine::Injected<Common::IObjectPoolService> _pool{this};
    Engine::Injected<InteractablesConfig> _config{this};
    Engine::Injected<ShurikenConfig> _shurikenConfig{this};
    Engine::Injected<SkillService> _skillService{this};
};

/// A copy that leaves the gate that made it is free of it, though its line still remembers the gate.
class RemoveMultiplyParentSystem final : public TriggerReactiveSystem {
public:
    explicit RemoveMultiplyParentSystem(Contexts& contexts);

private:
    bool FilterDetectorEntity(GameEntity entity) const override { return entity.hasGateMultiplier(); }
    bool FilterTriggerEntity(GameEntity entity) const override { return entity.hasBubble() || entity.isShuriken(); }
    void Execute(InputEntity contact, GameEntity gate, GameEntity leaving) override;
};

/// A shuriken that reaches a splitter goes on as two, turned apart by a random angle; the splitter is used up.
class SplitShurikenSystem final : public TriggerReactiveSystem, public Engine::Injectable {
public:
    explicit SplitShurikenSystem(Contexts& contexts);

private:
    bool FilterDetectorEntity(GameEntity entity) const override { return entity.isShuriken(); }
    bool FilterTriggerEntity(GameEntity entity) const override { return entity.isShurikenSplitter(); }
    void Execute(InputEntity contact, GameEntity shuriken, GameEntity splitter) override;

    Engine::Injected<Common::IObjectPoolService> _pool{this};
    Engine::Injected<InteractablesConfig> _config{this};
};

} // namespace Kelmaro
