/*
 * Declares the view that turns entity events into spin and trail changes. The spin direction is
 * the state that links them: a throw resets it, a bounce negates it, and the frame update
 * multiplies the rotation speed by it.
 */
#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Generated/Events/Interfaces/IBounceCountListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IDestroyedListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IGrabbedListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IGrabbedRemovedListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

namespace Kelmaro {

class ShurikenConfig;

/// The shuriken's spinning picture and its trail: it spins while it flies, turns the other way at each bounce, and
/// trails only once thrown.
class ShurikenBehaviour final : public Engine::Behaviour,
                                public IGameObjectEntity,
                                public IGrabbedListener,
                                public IGrabbedRemovedListener,
                                public IBounceCountListener,
                                public IDestroyedListener {
public:
    void Describe(Engine::Fields& fields) override;
    // Stores the entity and adds this object as its listener, so the event handlers below depend
    // on this call.
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, GameObjectEntity& goe) override;
    void OnGrabbed(GameEntity entity) override;
    void OnGrabbedRemoved(GameEntity entity) override;
    void OnBounceCount(GameEntity entity, int value) override;
    void OnDestroyed(GameEntity entity) override;

    /// +1 counter-clockwise, -1 clockwise.
    float spinDirection() const { return _direction; }

    // Must be set, since OnEntityCreated uses it without a test.
    Engine::Ref<Engine::Transform> rotatedView;
    // Optional: it is tested before use.
    Engine::Ref<Engine::GameObject> trails;

private:
    // Does nothing while the shuriken is held or has no live entity.
    void Update() override;
    void ShowTrails(bool shown);

    Engine::Injected<ShurikenConfig> _config{this};
    // Holds 1 or -1, as it is only ever set to 1 or negated.
    float _direction = 1;
    // Empty before creation and after destruction.
    GameEntity _entity;
};

} // namespace Kelmaro
