#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Entities/IComponent.h"

class DungeonWaveConfig;

namespace Engine {
class SpriteRenderer;
} // namespace Engine

namespace Kelmaro {

class DungeonConfig;
class DungeonStageConfig;
class ZoneConfig;

/// Number and configuration of the dungeon being played.
struct CurrentDungeonComponent final : Engine::Entities::IComponent {
    int Number = 0;
    Engine::Ref<DungeonConfig> Config;
};

/// How many times the current level has been tried.
struct CurrentLevelAttemptComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// Number and configuration of the stage being played.
struct CurrentStageComponent final : Engine::Entities::IComponent {
    int Number = 0;
    Engine::Ref<DungeonStageConfig> Config;
};

/// Number and configuration of the wave being fought.
struct CurrentWaveComponent final : Engine::Entities::IComponent {
    int Number = 0;
    Engine::Ref<DungeonWaveConfig> Config;
};

/// Number and configuration of the zone being played.
struct CurrentZoneComponent final : Engine::Entities::IComponent {
    int number = 0;
    Engine::Ref<ZoneConfig> config;
};

/// Asks for a level to be started.
struct LoadDungeonRequestComponent final : Engine::Entities::IComponent {};

/// A piece of the sling board's artwork that fades in for the sling phase and out after it.
struct MiniGameSpriteRendererComponent final : Engine::Entities::IComponent {
    Engine::Ref<Engine::SpriteRenderer> value;
};

} // namespace Kelmaro
