#pragma once

class Contexts;

namespace Kelmaro {

class GameObjectEntity;

/// Hears when the Game entity of a bridged scene object is made and when it ends; behaviours of the object and
/// shared processors implement it.
class IGameObjectEntity {
public:
    virtual void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) = 0;
    virtual void OnEntityDestroyed(Contexts& contexts, GameObjectEntity& goe) = 0;

protected:
    ~IGameObjectEntity() = default;
};

} // namespace Kelmaro
