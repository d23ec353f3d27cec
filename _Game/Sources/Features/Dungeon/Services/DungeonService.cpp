/*
 * Takes a level from loading to its end as a chain of coroutines. LoadDungeon loads the scene,
 * turns zone and dungeon numbers into configurations, publishes them in the meta context, then
 * brings in the first stage and wave. ProgressDungeon moves on from there by wave, then by stage,
 * and finally to game over. The meta components must be replaced before LoadWave, which reads the
 * current wave from them. Zone numbers grow without end and are folded back into the configured
 * list only when a configuration is looked up.
 */
#include "_Game/Sources/Features/Dungeon/Services/DungeonService.h"

#include "_KelmaroCommon/Scripts/Storage/StoredRange.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Error.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "_Game/Sources/Features/Board/Components/BoardComponents.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Hashing/WangHash.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

#include <algorithm>
#include <numeric>

namespace Kelmaro {

using Engine::EndOfFrame;
using Engine::RealSeconds;
using Engine::Task;

namespace {

int DungeonCount(const ZoneConfig& zone) {
    return static_cast<int>(zone.dungeons.size());
}

/// The dungeon counts of the zones at positions from `from` up to, not including, `to`.
int DungeonsBetween(const std::vector<ZoneConfig>& zones, int from, int to) {
    int count = 0;
    // An empty range, with from equal to to, adds up to 0; the count of completed levels relies on
    // this when the zone being played is the first of the replayed ones.
    for (int position = from; position < to; ++position) {
        count += DungeonCount(zones[static_cast<size_t>(position)]);
    }
    return count;
}

} // namespace

DungeonService::DungeonService(Contexts& contexts, DungeonsFeatureConfig& dungeonsFeatureConfig,
                               GameStateService& gameStateService, Common::IObjectPoolService& objectPoolService)
    : _contexts(contexts),
      _dungeonsFeatureConfig(dungeonsFeatureConfig),
      _gameStateService(gameStateService),
      _objectPoolService(objectPoolService),
      _hash(std::make_unique<Common::WangHash>(3)) {}

// Defined here, where WangHash is a complete type, as the unique pointer needs in order to delete
// it.
DungeonService::~DungeonService() = default;

// Counts on from the level in the meta context, not from stored progress, and stores nothing
// itself. In a zone of 5 dungeons, number 3 leads to 4, and number 4 leads to dungeon 0 of the
// following zone. A current zone and dungeon must already be set.
Task<> DungeonService::LoadNextDungeon() {
    MetaContext& meta = _contexts.meta();
    const int dungeon = meta.currentDungeon().Number;
    const int zone = meta.currentZone().number;
    if (dungeon + 1 < DungeonCount(*meta.currentZone().config)) {
        co_await LoadDungeon(zone, dungeon + 1);
    } else {
        co_await LoadDungeon(zone + 1, 0);
    }
}

// Starts from stored progress, so unlike LoadNextDungeon it needs no current zone or dungeon in
// the meta context.
Task<> DungeonService::RestartCurrentDungeon() {
    co_await LoadDungeon(StoredProgress(ZoneKey), StoredProgress(DungeonKey));
}

Task<> DungeonService::LoadDungeon(int zoneNumber, int dungeonNumber) {
    co_await EndOfFrame();
    co_await Engine::Scenes::LoadAsync(_dungeonsFeatureConfig.gameScene);
    co_await EndOfFrame();
    Engine::Scenes::SetActive(Engine::Scenes::Find(_dungeonsFeatureConfig.gameScene));

    ZoneConfig& zone = GetZoneForDungeon(zoneNumber);
    const int position = GetClampedDungeonNumber(zone, dungeonNumber);
    DungeonConfig& dungeon = GetRandomDungeon(zoneNumber, position, zone);
    // Has to follow the scene load, because the spawn points belong to that scene, and comes
    // before the meta context is touched, so a level that fails the check leaves the current zone,
    // dungeon, stage and wave as they were.
    CheckSpawnPoints(dungeon);

    MetaContext& meta = _contexts.meta();
    // The number is kept as given, not folded into the list, so that LoadNextDungeon can go on
    // counting. With 3 zones and a loop start of 1, zone 4 is recorded as 4 although its
    // configuration is the one at index 2.
    if (!meta.hasCurrentZone() || meta.currentZone().number != zoneNumber) {
        meta.ReplaceCurrentZone(zoneNumber, zone);
    }
    DungeonStageConfig& firstStage = *dungeon.stages.front();
    meta.ReplaceCurrentDungeon(position, dungeon);
    meta.ReplaceCurrentStage(0, firstStage);
    meta.ReplaceCurrentWave(0, firstStage.waves.front());
    _contexts.game().ReplaceShurikenCount(1, 0, 0);

    co_await LoadStage();
    _gameStateService.SetState(GameState::Gameplay);
    // The first argument is the new state and the second the previous one. The clock starts in
    // PlayerRun with PlayerRun as its own predecessor, and the first enemies are requested only
    // after the two-second wait below.
    _contexts.game().ReplaceCombatClock(CombatClockState::PlayerRun, CombatClockState::PlayerRun);
    co_await EndOfFrame();
    co_await RealSeconds(2.0f);
    co_await LoadWave();
    _contexts.game().ReplaceCombatClock(CombatClockState::ShurikenSpin, CombatClockState::PlayerRun);
}

Task<> DungeonService::ProgressDungeon() {
    co_await RealSeconds(0.5f);
    _contexts.game().ReplaceCombatClock(CombatClockState::PlayerRun, CombatClockState::EnemyKilledCheck);
    co_await RealSeconds(1.0f);

    MetaContext& meta = _contexts.meta();
    // Wave and stage are copied, so their numbers still describe what has just been finished after
    // the components are replaced and across the waits below.
    const CurrentWaveComponent wave = meta.currentWave();
    const CurrentStageComponent stage = meta.currentStage();
    const DungeonConfig& dungeon = *meta.currentDungeon().Config;

    // With 3 waves, wave 0 leads to 1 and 1 to 2; after wave 2 the test fails and the stage is
    // over. A further wave in the same stage keeps the sling scene and goes straight to
    // PlayerAttack, whereas a new stage loads that scene again and starts at ShurikenSpin.
    if (wave.Number + 1 < static_cast<int>(stage.Config->waves.size())) {
        meta.ReplaceCurrentWave(wave.Number + 1, stage.Config->waves[static_cast<size_t>(wave.Number) + 1]);
        co_await LoadWave();
        _contexts.game().ReplaceCombatClock(CombatClockState::PlayerAttack, CombatClockState::PlayerRun);
        co_return;
    }
    // After the last stage the level ends in success. Nothing is unloaded here, and the clock
    // remains in PlayerRun.
    if (stage.Number + 1 >= static_cast<int>(dungeon.stages.size())) {
        meta.ReplaceGameState(GameState::GameOver, GameState::Gameplay);
        _gameStateService.SetGameResult(GameResult::Success);
        co_return;
    }
    co_await UnloadCurrentStage();
    DungeonStageConfig& nextStage = *dungeon.stages[static_cast<size_t>(stage.Number) + 1];
    meta.ReplaceCurrentStage(stage.Number + 1, nextStage);
    meta.ReplaceCurrentWave(0, nextStage.waves.front());
    co_await LoadStage();
    co_await LoadWave();
    co_await RealSeconds(0.15f);
    _contexts.game().ReplaceCombatClock(CombatClockState::ShurikenSpin, CombatClockState::PlayerRun);
}

// Adds the sling scene and makes it the active one before asking for the absorbing items.
Task<> DungeonService::LoadStage() {
    co_await Engine::Scenes::LoadAsync(_dungeonsFeatureConfig.shurikenScene);
    co_await EndOfFrame();
    Engine::Scenes::SetActive(Engine::Scenes::Find(_dungeonsFeatureConfig.shurikenScene));
    _contexts.game().isSpawnAbsorbingItemsRequest(true);
}

// Puts the request on an entity of its own, with the enemies of whichever wave is current, and
// returns after a short pause, so callers move the clock only once that pause is over.
Task<> DungeonService::LoadWave() {
    _contexts.game().CreateEntity().AddSpawnEnemyRequest(_contexts.meta().currentWave().Config->content);
    co_await RealSeconds(0.1f);
}

Task<> DungeonService::UnloadCurrentStage() {
    if (!_contexts.meta().hasCurrentStage()) {
        co_return;
    }
    // Fillers are destroyed one by one before the sling scene goes. The current stage component is
    // left in place; ProgressDungeon replaces it afterwards.
    auto& fillers = _contexts.game().GetGroup(GameMatcher::AllOf({GameMatcher::Filler(), GameMatcher::GameObject()}));
    for (const GameEntity& filler : fillers.GetEntities()) {
        Engine::Destroy(filler.gameObject().instance);
    }
    co_await UnloadSceneIfLoaded(_dungeonsFeatureConfig.shurikenScene);
    co_await Engine::Resources::UnloadUnusedAssets();
    co_await Engine::NextFixedStep();
    co_await Engine::NextFrame();
}

// Removes the scenes in the reverse of their loading order before releasing the level, and works
// whichever of them had been loaded.
Task<> DungeonService::AbandonLoad() {
    co_await UnloadSceneIfLoaded(_dungeonsFeatureConfig.shurikenScene);
    co_await UnloadSceneIfLoaded(_dungeonsFeatureConfig.gameScene);
    ReleaseLevel();
}

// The name is taken by value so that it stays valid while the coroutine is suspended.
Task<> DungeonService::UnloadSceneIfLoaded(std::string name) {
    // A scene that never loaded, or that a failed level already took away, has nothing left to remove.
    if (Engine::Scenes::Find(name)) {
        co_await Engine::Scenes::UnloadAsync(name);
    }
}

ZoneConfig& DungeonService::GetZoneForDungeon(int zoneNumber) const {
    std::vector<ZoneConfig>& zones = _dungeonsFeatureConfig.zones;
    const int zoneCount = static_cast<int>(zones.size());
    const int loopFrom = _dungeonsFeatureConfig.loopAgainFrom;
    if (zoneNumber < 0) {
        throw Engine::Error("expected a zone number of 0 or more, found {}", zoneNumber);
    }
    if (zoneNumber < zoneCount) {
        return zones[static_cast<size_t>(zoneNumber)];
    }
    // Numbers past the end cycle through the zones from the loop start onwards. With 3 zones and a
    // loop start of 1, zone 3 gives index 1, zone 4 gives 2 and zone 5 gives 1 again. The divisor
    // is positive because DungeonsFeatureConfig::Validate keeps the loop start below the zone
    // count.
    const int looped = loopFrom + (zoneNumber - zoneCount) % (zoneCount - loopFrom);
    return zones[static_cast<size_t>(looped)];
}

int DungeonService::GetClampedDungeonNumber(const ZoneConfig& zoneConfig, int dungeonNumber) const {
    // A number past the end, such as 7 in a zone of 5, becomes the last index, 4. The zone must
    // hold at least one dungeon, or the upper bound would fall below the lower.
    return std::clamp(dungeonNumber, 0, DungeonCount(zoneConfig) - 1);
}

DungeonConfig& DungeonService::GetRandomDungeon(int zoneNumber, int dungeonNumber, const ZoneConfig& zoneConfig) const {
    const int zoneCount = static_cast<int>(_dungeonsFeatureConfig.zones.size());
    // The first pass through the zones keeps the configured order even when random replay is on.
    if (zoneNumber < zoneCount || !_dungeonsFeatureConfig.loopRandom) {
        return *zoneConfig.dungeons[static_cast<size_t>(dungeonNumber)];
    }
    const int count = DungeonCount(zoneConfig);
    const int loop = ZoneLoopCount(zoneNumber);
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // Swapping positions only rearranges the indices, so each dungeon still turns up once per
    // replayed zone. If j comes out as 2, 0 and 1 for three dungeons, the order goes from 0 1 2 to
    // 2 1 0, then 1 2 0, then 1 0 2. The hash input depends only on the loop and the position, so
    // restarting a level finds the same order again.
    for (int i = 0; i < count; ++i) {
        const int j = _hash->Range(0, 2147483647, loop + i) % count;
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
    }
    return *zoneConfig.dungeons[static_cast<size_t>(order[static_cast<size_t>(dungeonNumber)])];
}

// Tells which replay a zone number belongs to. With 3 zones and a loop start of 1, zones 1 and 2
// give 0, zones 3 and 4 give 1, and zone 5 gives 2. Zones before the loop start can give a
// negative number, which is why GetTotalCompletedLevels tests for 0 or less.
int DungeonService::ZoneLoopCount(int zoneNumber) const {
    const int zoneCount = static_cast<int>(_dungeonsFeatureConfig.zones.size());
    const int loopFrom = _dungeonsFeatureConfig.loopAgainFrom;
    return (zoneNumber - loopFrom) / (zoneCount - loopFrom);
}

int DungeonService::GetTotalCompletedLevels() {
    const std::vector<ZoneConfig>& zones = _dungeonsFeatureConfig.zones;
    const int zoneCount = static_cast<int>(zones.size());
    const int loopFrom = _dungeonsFeatureConfig.loopAgainFrom;
    const int zone = StoredProgress(ZoneKey);
    const int dungeon = StoredProgress(DungeonKey);
    const int loop = ZoneLoopCount(zone);
    if (loop <= 0) {
        return dungeon + DungeonsBetween(zones, 0, zone);
    }
    const ZoneConfig& playing = GetZoneForDungeon(zone);
    // Addresses are compared because the position of this very zone is wanted, and
    // GetZoneForDungeon returns a reference into the same list, so the search finds it.
    const int position = static_cast<int>(
        std::ranges::find_if(zones, [&](const ZoneConfig& candidate) { return &candidate == &playing; }) -
        zones.begin());
    // Adds the full first pass, the completed replays and the finished part of the current replay.
    // Take zones of 5, 4 and 6 dungeons, a loop start of 1 and stored zone 4, dungeon 2: the loop
    // is 1 and the position 2, giving 2 + 15 + 0 + 4 = 21.
    return dungeon + DungeonsBetween(zones, 0, zoneCount) + (loop - 1) * DungeonsBetween(zones, loopFrom, zoneCount) +
           DungeonsBetween(zones, loopFrom, position);
}

// Looks ahead in the same order as ProgressDungeon: the next wave of this stage, otherwise the
// first wave of the next stage. It answers false when no level is set up and on the last wave of
// the level, without looking into the following dungeon.
bool DungeonService::IsNextWaveBossWave() {
    MetaContext& meta = _contexts.meta();
    if (!meta.hasCurrentWave() || !meta.hasCurrentStage() || !meta.hasCurrentDungeon()) {
        return false;
    }
    const int wave = meta.currentWave().Number;
    const DungeonStageConfig& stage = *meta.currentStage().Config;
    if (wave + 1 < static_cast<int>(stage.waves.size())) {
        return stage.waves[static_cast<size_t>(wave) + 1].IsBossWave;
    }
    const int nextStage = meta.currentStage().Number + 1;
    const DungeonConfig& dungeon = *meta.currentDungeon().Config;
    if (nextStage < static_cast<int>(dungeon.stages.size())) {
        return dungeon.stages[static_cast<size_t>(nextStage)]->waves.front().IsBossWave;
    }
    return false;
}

// Only the first caller gets true; later ones get false for as long as the flag stays set.
bool DungeonService::TryClaimLevel() {
    if (_isLevelClaimed) {
        return false;
    }
    _isLevelClaimed = true;
    return true;
}

void DungeonService::CheckSpawnPoints(const DungeonConfig& dungeon) const {
    int enemySpawnPoints = 0;
    int playerSpawnPoints = 0;
    for (const GameEntity& point : _contexts.game().GetGroup(GameMatcher::SpawnPoint()).GetEntities()) {
        if (point.spawnPoint().characterType == CharacterType::Enemy) {
            ++enemySpawnPoints;
        } else {
            // Whatever is not an enemy point counts as a player point.
            ++playerSpawnPoints;
        }
    }
    const std::string& scene = _dungeonsFeatureConfig.gameScene;
    if (playerSpawnPoints == 0) {
        throw Engine::Error("Scenes/{}.json: expected an object with a player \"SpawnPoint\" for the level \"{}\"",
                            scene, dungeon.name());
    }
    // Every wave of every stage is checked at load, so one that is too large stops the level
    // before it starts instead of midway. With 3 enemy points, a wave of 3 passes and one of 4
    // throws.
    for (size_t stage = 0; stage < dungeon.stages.size(); ++stage) {
        const DungeonStageConfig& stageConfig = *dungeon.stages[stage];
        for (size_t wave = 0; wave < stageConfig.waves.size(); ++wave) {
            const size_t encounters = stageConfig.waves[wave].content.size();
            if (encounters > static_cast<size_t>(enemySpawnPoints)) {
                throw Engine::Error(
                    "the stage \"{}\", \"waves\"[{}].\"content\": expected at most as many encounters as the {} "
                    "enemy spawn points of Scenes/{}.json, found {}",
                    stageConfig.name(), wave, enemySpawnPoints, scene, encounters);
            }
        }
    }
}

void DungeonService::StoreProgress(int zoneNumber, int dungeonNumber) {
    _storageService->SetInt(DungeonKey, dungeonNumber);
    _storageService->SetInt(ZoneKey, zoneNumber);
    // Raised after both numbers are written, so a handler does not run between the two writes and
    // see a new dungeon paired with an old zone.
    _progressChanged.Invoke();
}

int DungeonService::StoredProgress(std::string_view key) const {
    // A negative number, written by hand or by an older build, would index before the lists, and a huge one would
    // overflow the count of completed levels.
    return Common::GetIntWithin(*_storageService, key, 0, 0, Common::LargestStoredLevel);
}

} // namespace Kelmaro
