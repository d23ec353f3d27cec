#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Entities/IComponent.h"
#include "_Game/Sources/Features/Board/Components/CharacterType.h"
#include "_Game/Sources/Features/Resources/Components/ResourceType.h"

namespace Kelmaro {

/// An area that scatters pickup balls: how many, the size of its box and the resource they carry.
struct BallSpawnerComponent final : Engine::Entities::IComponent {
    int BallsToSpawn = 0;
    Engine::Vector2 spawnBox;
    ResourceType resourceType = ResourceType::SoftCurrency;
};

/// Marks a cell of the board.
struct CellComponent final : Engine::Entities::IComponent {};

/// The cell's item was destroyed.
struct CellItemDestroyedComponent final : Engine::Entities::IComponent {};

/// Marks a filler object of a stage.
struct FillerComponent final : Engine::Entities::IComponent {};

/// Asks for the stage's bubble set to be made.
struct SpawnAbsorbingItemsRequestComponent final : Engine::Entities::IComponent {};

/// Where the player or an enemy stands.
struct SpawnPointComponent final : Engine::Entities::IComponent {
    CharacterType characterType = CharacterType::Player;
};

} // namespace Kelmaro
