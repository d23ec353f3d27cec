#pragma once

#include "Engine/Core/Ref.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"

namespace Kelmaro {

/// A shared processor that adds one component to the entity of every bridged object that names it, and leaves the
/// entity alone when it ends unless it says otherwise.
class ComponentProcessor : public IGameObjectEntity, public Engine::Tracked {
public:
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
};

/// Marks the entity as the bubble board's points collector.
class AddBubblePointsCollectorComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Marks the entity as the bubble set.
class AddBubbleSetComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Marks the entity as the bubble spawner.
class AddBubbleSpawnerComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Marks the entity as a cell of the item board.
class AddCellComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Marks the entity as a collectible.
class AddCollectibleComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Marks the entity as an enemy.
class AddEnemyComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Marks the entity as an obstacle of the board.
class AddObstacleComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Marks the entity as a shuriken splitter.
class AddShurikenSplitterComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Gives the entity its object's 2D collider, which the collider index then finds it by.
class AddCollider2DComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Gives the entity its object's 3D collider, which the collider index then finds it by.
class AddColliderComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Gives the entity its object's 2D rigid body, when the object has one.
class AddRigidbody2DComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Gives the entity its object's 3D rigid body, when the object has one.
class AddRigidBodyComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Gives the entity its object's animator.
class AddAnimatorComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Marks the entity as the player character for as long as it lives.
class AddPlayerComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Marks the entity as the point that vacuum projectiles start from, for as long as it lives.
class AddVacuumProjectileStartPointComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Marks the entity as a shuriken.
class AddShurikenComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Marks the entity as the point that the sling's shurikens spawn at.
class AddShurikenSpawnPointComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Marks the entity as the vacuum's tube.
class AddTubeComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Gives the entity its object's transform as the place where the vacuum takes things in.
class AddVacuumInputComponent final : public ComponentProcessor {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
};

/// Calls `visit.template operator()<Processor>()` for every processor type, in the order in which they are bound.
template <class Visitor>
void ForEachProcessorType(Visitor&& visit) {
    const auto each = [&visit]<class... Processors>() { (visit.template operator()<Processors>(), ...); };
    each.template
    operator()<AddBubblePointsCollectorComponent, AddBubbleSetComponent, AddBubbleSpawnerComponent, AddCellComponent,
               AddCollectibleComponent, AddEnemyComponent, AddObstacleComponent, AddShurikenSplitterComponent,
               AddCollider2DComponent, AddColliderComponent, AddRigidbody2DComponent, AddRigidBodyComponent,
               AddAnimatorComponent, AddPlayerComponent, AddVacuumProjectileStartPointComponent, AddShurikenComponent,
               AddShurikenSpawnPointComponent, AddTubeComponent, AddVacuumInputComponent>();
}

} // namespace Kelmaro
