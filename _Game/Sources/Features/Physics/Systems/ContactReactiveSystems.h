#pragma once

#include "Engine/Entities/Systems.h"
#include "_Game/Sources/Features/Physics/Components/CollisionEventType.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Input/InputEntity.h"

class Contexts;

namespace Kelmaro {

/// Hands each trigger contact of one event type whose two entities the subclass accepts to the subclass.
class TriggerReactiveSystem : public Engine::Entities::ReactiveSystem<InputEntity> {
public:
    TriggerReactiveSystem(Contexts& contexts, CollisionEventType eventType);

protected:
    virtual bool FilterDetectorEntity(GameEntity entity) const = 0;
    virtual bool FilterTriggerEntity(GameEntity entity) const = 0;
    virtual void Execute(InputEntity triggerDataEntity, GameEntity detectorEntity, GameEntity triggerEntity) = 0;

    Contexts& _contexts;
    const CollisionEventType _eventType;

private:
    bool Filter(InputEntity entity) const final;
    void Execute(std::span<const InputEntity> entities) final;
};

/// Hands each 2D collision contact of one event type whose two entities the subclass accepts to the subclass.
class Collision2DReactiveSystem : public Engine::Entities::ReactiveSystem<InputEntity> {
public:
    Collision2DReactiveSystem(Contexts& contexts, CollisionEventType eventType);

protected:
    virtual bool FilterDetectorEntity(GameEntity entity) const = 0;
    virtual bool FilterColliderEntity(GameEntity entity) const = 0;
    virtual void Execute(InputEntity collisionDataEntity, GameEntity detectorEntity, GameEntity colliderEntity) = 0;

    Contexts& _contexts;
    const CollisionEventType _eventType;

private:
    bool Filter(InputEntity entity) const final;
    void Execute(std::span<const InputEntity> entities) final;
};

/// Hands each 3D collision contact of one event type whose two entities the subclass accepts to the subclass.
class CollisionReactiveSystem : public Engine::Entities::ReactiveSystem<InputEntity> {
public:
    CollisionReactiveSystem(Contexts& contexts, CollisionEventType eventType);

protected:
    virtual bool FilterDetectorEntity(GameEntity entity) const = 0;
    virtual bool FilterColliderEntity(GameEntity entity) const = 0;
    virtual void Execute(InputEntity collisionDataEntity, GameEntity detectorEntity, GameEntity colliderEntity) = 0;

    Contexts& _contexts;
    const CollisionEventType _eventType;

private:
    bool Filter(InputEntity entity) const final;
    void Execute(std::span<const InputEntity> entities) final;
};

} // namespace Kelmaro
