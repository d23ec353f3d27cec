#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Routines/Task.h"
#include "_Game/Sources/Features/Dungeon/Views/IDungeonProgress.h"

#include <memory>
#include <string_view>

class Contexts;

namespace Kelmaro::Common {
class HashFunction;
class IObjectPoolService;
class IStorageService;
} // namespace Kelmaro::Common

namespace Kelmaro {

class DungeonConfig;
class DungeonsFeatureConfig;
class GameStateService;
class ZoneConfig;

/// Loads levels and walks the player through their stages and waves, and answers where the player stands in the
/// tree of zones and levels.
class DungeonService final : public Engine::Injectable, public IDungeonProgress {
public:
    static constexpr std::string_view ZoneKey = "kel.zone";
    static constexpr std::string_view DungeonKey = "kel.dungeon";

    DungeonService(Contexts& contexts, DungeonsFeatureConfig& dungeonsFeatureConfig, GameStateService& gameStateService,
                   Common::IObjectPoolService& objectPoolService);
    ~DungeonService() override;

    /// The level after the current one, worked out from the position on the Meta context.
    Engine::Task<> LoadNextDungeon();
    /// The level that the stored progress names.
    Engine::Task<> RestartCurrentDungeon();
    /// Loads the game scene and the first board, then plays the opening up to the first sling phase.
    Engine::Task<> LoadDungeon(int zoneNumber, int dungeonNumber);
    /// After a cleared wave: the next wave, the next stage, or the won level.
    Engine::Task<> ProgressDungeon();
    Engine::Task<> LoadStage();
    Engine::Task<> LoadWave();
    /// Removes the board scene and its filler objects; nothing before a stage was ever loaded.
    Engine::Task<> UnloadCurrentStage();
    /// Unloads whatever a load that failed left behind, so that the menu is usable again.
    Engine::Task<> AbandonLoad();

    ZoneConfig& GetZoneForDungeon(int zoneNumber) const;
    int GetClampedDungeonNumber(const ZoneConfig& zoneConfig, int dungeonNumber) const;
    DungeonConfig& GetRandomDungeon(int zoneNumber, int dungeonNumber, const ZoneConfig& zoneConfig) const;
    int ZoneLoopCount(int zoneNumber) const;
    /// The levels before the one that the stored progress names.
    int GetTotalCompletedLevels() override;
    bool IsNextWaveBossWave() override;
    Engine::Event<>& ProgressChanged() override { return _progressChanged; }
    /// Stores the level that plays next.
    void StoreProgress(int zoneNumber, int dungeonNumber);

    /// Takes the one level that may be loading or in play; false when it is taken already.
    bool TryClaimLevel();
    /// The level is gone, or going: a new one may be claimed.
    void ReleaseLevel() { _isLevelClaimed = false; }
    /// True from the request that starts a level until its removal begins.
    bool isLevelClaimed() const { return _isLevelClaimed; }
    /// While true, a claimed level waits before it loads, so that the end of the removal cannot wipe it.
    bool isRemovingLevel() const { return _isRemovingLevel; }
    void isRemovingLevel(bool value) { _isRemovingLevel = value; }

private:
    /// Refuses a level whose waves want more enemy spawn points than the game scene has, or that has no place for
    /// the player.
    void CheckSpawnPoints(const DungeonConfig& dungeon) const;
    int StoredProgress(std::string_view key) const;
    Engine::Task<> UnloadSceneIfLoaded(std::string name);

    Contexts& _contexts;
    DungeonsFeatureConfig& _dungeonsFeatureConfig;
    GameStateService& _gameStateService;
    Common::IObjectPoolService& _objectPoolService;
    std::unique_ptr<Common::HashFunction> _hash;
    Engine::Injected<Common::IStorageService> _storageService{this};
    bool _isLevelClaimed = false;
    bool _isRemovingLevel = false;
    Engine::Event<> _progressChanged;
};

} // namespace Kelmaro
