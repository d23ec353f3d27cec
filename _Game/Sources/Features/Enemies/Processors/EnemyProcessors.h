#pragma once

#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyType.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"

namespace Kelmaro {

/// Gives the entity of its object the damage that the object's attacks deal.
class AddDamageComponent final : public Engine::Behaviour, public IGameObjectEntity {
public:
    int damage = 0;

    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void Describe(Engine::Fields& fields) override;
};

/// Gives the entity of its object the kind of enemy it is, which decides how it moves and attacks.
class AddEnemyTypeComponent final : public Engine::Behaviour, public IGameObjectEntity {
public:
    Kelmaro::EnemyType EnemyType = Kelmaro::EnemyType::Default;

    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void Describe(Engine::Fields& fields) override;
};

} // namespace Kelmaro
