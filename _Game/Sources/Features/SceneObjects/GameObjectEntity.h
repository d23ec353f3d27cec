#pragma once

#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

class Contexts;

namespace Kelmaro {

class EntityProcessorService;
class IGameObjectEntity;

/// One processor named on a bridged object, by the name of its type.
struct ComponentProcessors {
    std::string componentProcessor;

    void Describe(Engine::Fields& fields);
};

/// Lets a scene object take part in the game as a Game entity: makes the entity when the object starts or leaves an
/// object pool, ends it when the object is destroyed or goes back, and tells the object's participants each time.
class GameObjectEntity final : public Engine::Behaviour {
public:
    std::vector<ComponentProcessors> componentProcessors;

    /// The object's entity while it exists, else the null entity; after a reset of the Game context, the dead one.
    GameEntity Entity() const { return _entity; }
    void Entity(GameEntity value) { _entity = value; }
    /// "Entity_" and the entity's creation index; empty before the first entity.
    const std::string& entityID() const { return _entityID; }

    void Init() override;
    void Init(Contexts& contexts, EntityProcessorService& service);

    /// Does nothing while an entity is set. Throws an Error on a bridge that was neither injected nor forced.
    void CreateEntity();
    /// Tells the participants, then destroys the entity unless a reset has done so already.
    void DestroyEntity();
    /// For an object made without injection: makes sure a live entity exists and returns it.
    GameEntity ForcedCreate(Contexts& contexts, EntityProcessorService& service);
    bool IsCreated() const { return !_entity.IsNull(); }

    /// Adds the participants of a subtree, leaving out those below another bridge; with `callEventsImmediate`,
    /// tells the new ones at once if the entity exists.
    void GetInterfacesFromTransform(const Engine::Ref<Engine::Transform>& t, bool callEventsImmediate);
    void UpdateInterfacesWithTransform(const Engine::Ref<Engine::Transform>& t);

    /// The names of every processor type, for the scene editor.
    static std::vector<std::string> GetProcessors();

    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void OnDestroy() override;
    void DescribeOperations(Engine::Operations& operations) override;

    Engine::Injected<Contexts> _injectedContexts{this};
    Engine::Injected<EntityProcessorService> _injectedService{this};

    GameEntity _entity;
    std::string _entityID;
    /// The contexts outlive every scene object, so this never dangles.
    Contexts* _contexts = nullptr;
    Engine::Ref<EntityProcessorService> _service;
    std::vector<Engine::Ref<IGameObjectEntity>> _interfaces;
};

/// Joins the participants below it to the entity of the nearest bridge above, when that entity already exists.
class GameObjectEntityExtender final : public Engine::Behaviour {
private:
    void Start() override;

    Engine::Ref<GameObjectEntity> _goe;
};

} // namespace Kelmaro
