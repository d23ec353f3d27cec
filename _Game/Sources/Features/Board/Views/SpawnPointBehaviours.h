#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/Board/Components/CharacterType.h"
#include "_Game/Sources/Features/Resources/Components/ResourceType.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"

namespace Kelmaro {

/// Marks its object as the place where a fighter of the given kind stands.
class AddSpawnPointComponent final : public Engine::Behaviour, public IGameObjectEntity {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}

    CharacterType characterType = CharacterType::Player;
};

/// Marks its object as an area that scatters currency balls over a box around it.
class AddDustSpawnerComponent final : public Engine::Behaviour, public IGameObjectEntity {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}

    int BallsToSpawn = 0;
    Engine::Vector2 SpawnBoxSize;
    ResourceType resourceType = ResourceType::GameCurrency;
};

} // namespace Kelmaro
