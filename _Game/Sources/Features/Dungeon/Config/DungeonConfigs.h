#pragma once

#include "Engine/Content/Asset.h"
#include "_Game/Sources/Features/Dungeon/Components/Encounter.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Sprite;
} // namespace Engine

namespace Kelmaro {
class ItemConfig;
} // namespace Kelmaro

/// One wave of a stage: the enemies to fight, the bubble set of the sling board meanwhile, and whether a boss comes.
class DungeonWaveConfig final : public Engine::Tracked {
public:
    void Describe(Engine::Fields& fields);

    std::vector<Encounter> content;
    Engine::Ref<Engine::GameObject> bubbleSet;
    bool IsBossWave = false;
};

namespace Kelmaro {

/// The kind of mission a level is reported as.
enum class LevelType {
    Regular = 0,
};

/// One stage of a level: a sling board followed by its waves of enemies.
class DungeonStageConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<DungeonWaveConfig> waves;
};

/// One level, shown to the player as a chapter: its backdrop, its stages and the items it may offer.
class DungeonConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate() override;

    std::string dungeonName;
    Engine::Ref<Engine::Sprite> Background;
    std::vector<Engine::Ref<DungeonStageConfig>> stages;
    std::vector<Engine::Ref<ItemConfig>> Skills;
};

/// A zone: the levels it holds, in play order.
class ZoneConfig final : public Engine::Tracked {
public:
    void Describe(Engine::Fields& fields);

    std::vector<Engine::Ref<DungeonConfig>> dungeons;
};

/// The whole tree of levels, the scenes every level loads, and how the zones replay once they run out.
class DungeonsFeatureConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate() override;

    int objectsSpawnPerFrame = 0;
    std::string gameScene;
    std::string shurikenScene;
    std::vector<ZoneConfig> zones;
    int loopAgainFrom = 0;
    bool loopRandom = false;
    bool isDummy = false;
};

} // namespace Kelmaro
