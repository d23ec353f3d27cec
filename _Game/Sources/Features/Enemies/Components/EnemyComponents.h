#pragma once

#include "Engine/Entities/IComponent.h"
#include "_Game/Sources/Features/Dungeon/Components/Encounter.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyType.h"

#include <vector>

namespace Kelmaro {

/// Soft currency that an enemy drops.
struct EnemyCoinRewardComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// The entity is an enemy.
struct EnemyComponent final : Engine::Entities::IComponent {};

/// How an enemy attacks.
struct EnemyTypeComponent final : Engine::Entities::IComponent {
    EnemyType Value = EnemyType::Default;
};

/// Enemies killed in the run.
struct KilledEnemiesComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// Asks for the encounters of a wave to be spawned.
struct SpawnEnemyRequestComponent final : Engine::Entities::IComponent {
    std::vector<Encounter> value;
};

/// Steps an enemy has walked.
struct StepsDoneComponent final : Engine::Entities::IComponent {
    int Value = 0;
};

} // namespace Kelmaro
