/*
 * Checks how the dungeon service turns stored progress into zones, dungeons, completed levels and
 * a boss look-ahead, and how enemy health follows from the same progress. Wire writes a zone
 * layout to content, loads it and builds a fresh container and service, so it must run before any
 * query. Zone and dungeon numbers are read from the shared storage, which tests change between
 * queries without wiring again. The current stage and wave come from the meta context instead.
 */
#include "_Game/Sources/Features/Dungeon/Services/DungeonService.h"
#include "Engine/Content/Resources.h"
#include "Engine/Injection/Container.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Tests/Support/EngineTest.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/Enemies/Config/EnemyConfig.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Features/Perks/Components/PerkComponents.h"
#include "_Game/Sources/Features/Perks/Config/PerkConfigs.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/Perks/Systems/PerkHealthSystems.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Progression/Config/CharacterProgressionConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Hashing/WangHash.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"
#include "_KelmaroCommon/Scripts/Storage/PrefsStorage.h"

#include <functional>
#include <numeric>
#include <set>
#include <tuple>

using namespace Kelmaro;

namespace {

/// A pool that the queries under test never touch.
class UnusedPool final : public Common::IObjectPoolService {
public:
    // The creators return an empty reference, so code that did reach the pool would get no object
    // to work with.
    Engine::Ref<Engine::GameObject> Create(Engine::Ref<Engine::GameObject>, Engine::Vector3,
                                           Engine::Quaternion) override {
        return {};
    }
    Engine::Ref<Engine::GameObject> CreateUnique(Engine::Ref<Engine::GameObject>, Engine::Vector3,
                                                 Engine::Quaternion) override {
        return {};
    }
    void Destroy(Engine::Ref<Engine::GameObject>) override {}
    void Prewarm(Engine::Ref<Engine::GameObject>, int) override {}
    void Prewarm(const Common::PrewarmConfig&) override {}
    void Clear() override {}
    void Clean() override {}
};

/// The dungeon service over zones of the given sizes, each level named "Z<zone>D<position>", read from content.
class DungeonServiceTest : public EngineTest {
protected:
    void RegisterTypes(Engine::TypeRegistry& types) override {
        types.Add<DungeonsFeatureConfig, DungeonConfig, DungeonStageConfig>();
        types.Add<SkillConfig, MaxHealthSkillConfig, ItemConfig>();
        // Needed by the enemy health test, which reads its perks from content.
        types.Add<CharacterProgressionConfig, PerkTypeConfig, UpgradeLevel>();
    }

    // Plain has a calm wave and then a boss wave, Calm one calm wave, Boss one boss wave, and
    // Climb strings them as Calm, Boss, Calm. No service is built here because each test wires its
    // own zones.
    void SetUp() override {
        content.Write("Templates/Frog.json", R"({"name": "Frog"})");
        content.Write("Config/Plain.json", R"({"type": "DungeonStageConfig", "waves": [
            {"content": [{"enemy": "Templates/Frog.json", "coinReward": 1}]},
            {"content": [{"enemy": "Templates/Frog.json", "coinReward": 1}], "IsBossWave": true}]})");
        content.Write("Config/Calm.json", R"({"type": "DungeonStageConfig", "waves": [
            {"content": [{"enemy": "Templates/Frog.json", "coinReward": 1}]}]})");
        content.Write("Config/Boss.json", R"({"type": "DungeonStageConfig", "waves": [
            {"content": [{"enemy": "Templates/Frog.json", "coinReward": 9}], "IsBossWave": true}]})");
        content.Write(
            "Config/Climb.json",
            R"({"type": "DungeonConfig", "stages": ["Config/Calm.json", "Config/Boss.json", "Config/Calm.json"]})");
        EngineTest::SetUp();
        storage = std::make_unique<Common::PrefsStorage>();
    }

    // Writes one dungeon file for each position, joins their paths into zones, then loads the
    // feature configuration and starts a container over it. A second call in the same test
    // replaces config, container and service but keeps the contexts and the storage.
    void Wire(const std::vector<int>& zoneSizes, int loopAgainFrom, bool loopRandom = false,
              const std::function<void(Engine::Container&)>& bindMore = {}) {
        std::string zones;
        for (size_t zone = 0; zone < zoneSizes.size(); ++zone) {
            std::string dungeons;
            for (int position = 0; position < zoneSizes[zone]; ++position) {
                const std::string file = fmt::format("Config/Z{}D{}.json", zone, position);
                content.Write(file, R"({"type": "DungeonConfig", "stages": ["Config/Plain.json"]})");
                dungeons += fmt::format("{}\"{}\"", dungeons.empty() ? "" : ", ", file);
            }
            zones += fmt::format("{}{{\"dungeons\": [{}]}}", zones.empty() ? "" : ", ", dungeons);
        }
        // Loaded assets are shared by path, so each call takes a new file name; reusing one could
        // bring back the previous layout.
        const std::string file = fmt::format("Config/Dungeons{}.json", ++_wired);
        content.Write(file, fmt::format(R"({{"type": "DungeonsFeatureConfig", "objectsSpawnPerFrame": 1,
            "gameScene": "Game", "shurikenScene": "Board", "zones": [{}], "loopAgainFrom": {}, "loopRandom": {}}})",
                                        zones, loopAgainFrom, loopRandom));
        config = Engine::Resources::Load<DungeonsFeatureConfig>(file);
        container = std::make_shared<Engine::Container>();
        container->BindInstance(contexts);
        container->BindInstance(*config);
        container->BindInstance<Common::IStorageService>(*storage);
        container->BindInstance<Common::IObjectPoolService>(pool);
        container->Bind<GameStateService>();
        container->Bind<DungeonService>();
        // An empty std::function throws when called, hence the test. The extra bindings go in
        // before Start, together with the fixture's own.
        if (bindMore) {
            bindMore(*container);
        }
        container->Start();
        // A plain pointer to the instance this container resolved. It has to be taken again after
        // every wiring, as the old container is let go.
        service = &container->Resolve<DungeonService>();
    }

    // Uses the same storage keys that the service reads. Values are not clamped here, so tests can
    // store negative or too large numbers.
    void Store(int zone, int dungeon) {
        storage->SetInt("kel.zone", zone);
        storage->SetInt("kel.dungeon", dungeon);
    }

    /// The position in the zone list of the zone that plays as this zone number.
    int PositionOf(int zoneNumber) const {
        const ZoneConfig& zone = service->GetZoneForDungeon(zoneNumber);
        // The subtraction is valid only because the service returns a reference to an element of
        // config->zones. A returned copy would make it meaningless.
        return static_cast<int>(&zone - config->zones.data());
    }

    // The container is declared after the contexts, storage, pool and configuration bound into it
    // by reference, so it is destroyed before them.
    Contexts contexts;
    std::unique_ptr<Common::PrefsStorage> storage;
    UnusedPool pool;
    Engine::Ref<DungeonsFeatureConfig> config;
    std::shared_ptr<Engine::Container> container;
    DungeonService* service = nullptr;

private:
    int _wired = 0;
};

TEST_F(DungeonServiceTest, ZoneNumbersPastTheListReplayItsTailForever) {
    Wire({1, 1, 1, 1, 1}, 2);
    // Five zones replaying from position 2.
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 2},
                                                       {6, 3}, {7, 4}, {8, 2}, {9, 3}, {13, 4}};
    // From zone 5 on, the position is 2 + (zone - 2) % 3, as the replayed tail has three zones.
    // Zone 13 gives 2 + 11 % 3 = 4.
    for (const auto& [zoneNumber, position] : expected) {
        EXPECT_EQ(PositionOf(zoneNumber), position) << "zone number " << zoneNumber;
    }
    // For these zones the loop count is (zone - 2) / 3 in whole numbers: zone 10 gives 8 / 3 = 2
    // and zone 11 gives 9 / 3 = 3. The first pass through the tail counts as 0.
    for (const auto& [zoneNumber, loops] :
         std::vector<std::pair<int, int>>{{2, 0}, {4, 0}, {5, 1}, {6, 1}, {7, 1}, {8, 2}, {10, 2}, {11, 3}}) {
        EXPECT_EQ(service->ZoneLoopCount(zoneNumber), loops) << "zone number " << zoneNumber;
    }
}

TEST_F(DungeonServiceTest, ADungeonPositionIsClampedIntoItsZone) {
    Wire({4}, 0);
    const ZoneConfig& zone = config->zones.front();
    // Four dungeons allow positions 0 to 3, so 9 becomes 3 and -3 becomes 0. A zone without
    // dungeons is refused on loading, so there is a last position to clamp to.
    for (const auto& [stored, position] : std::vector<std::pair<int, int>>{{-3, 0}, {0, 0}, {2, 2}, {3, 3}, {9, 3}}) {
        EXPECT_EQ(service->GetClampedDungeonNumber(zone, stored), position) << "stored " << stored;
    }
}

TEST_F(DungeonServiceTest, AReplayedZonePlaysEachOfItsDungeonsOnceInAnOrderFixedByTheLoop) {
    // Only the second zone is replayed, so every zone number from 1 on plays its four dungeons,
    // and the loop count is the zone number less 1.
    Wire({2, 4}, 1, true);
    const ZoneConfig& zone = config->zones[1];
    // Looks the service up through the fixture on each call, so it still works after a second
    // wiring.
    const auto playedAt = [&](int zoneNumber, int position) {
        return service->GetRandomDungeon(zoneNumber, position, service->GetZoneForDungeon(zoneNumber)).name();
    };
    // Zone number 1 is loop 0, which stays unshuffled although loopRandom is on.
    for (int position = 0; position < 4; ++position) {
        EXPECT_EQ(playedAt(1, position), fmt::format("Z1D{}", position)) << "the first pass keeps the order";
    }

    for (const int zoneNumber : {2, 3, 7}) {
        // The order as the rule draws it: swap each entry i with entry (hash of loop + i) mod n.
        const Common::WangHash hash(3);
        // For zone numbers 2, 3 and 7 this is 1, 2 and 6. It feeds the hash, which gives each
        // replay its own fixed draw.
        const int loop = service->ZoneLoopCount(zoneNumber);
        std::vector<int> order(4);
        std::iota(order.begin(), order.end(), 0);
        for (int i = 0; i < 4; ++i) {
            // Swaps only rearrange the list, so no dungeon can be lost or doubled whatever the
            // hash yields. In loop 2 the four draws use the inputs 2, 3, 4 and 5. The seed, the
            // range and the remainder must match the service's own rule, or the expected order no
            // longer agrees with it.
            std::swap(order[size_t(i)], order[size_t(hash.Range(0, 2147483647, loop + i) % 4)]);
        }
        std::set<std::string> played;
        for (int position = 0; position < 4; ++position) {
            const std::string name = playedAt(zoneNumber, position);
            EXPECT_EQ(name, fmt::format("Z1D{}", order[size_t(position)])) << "zone number " << zoneNumber;
            // Asking twice guards against an order that depends on state left by earlier calls.
            EXPECT_EQ(playedAt(zoneNumber, position), name) << "the same order every time the replay comes";
            played.insert(name);
        }
        // The set drops repeated names, so a full count means that none came up twice.
        EXPECT_EQ(played.size(), zone.dungeons.size()) << "each dungeon once in zone number " << zoneNumber;
    }

    // The reference zone points into the earlier configuration, which this call replaces, so it
    // must not be used from here on.
    Wire({2, 4}, 1, false);
    EXPECT_EQ(playedAt(3, 2), "Z1D2") << "without loopRandom a replay keeps the order";
}

TEST_F(DungeonServiceTest, CompletedLevelsCountEveryLevelBeforeTheStoredOne) {
    // The zones hold 12 levels in all and the replayed tail 4 + 5 = 9. Stored zone 6, dungeon 3 is
    // thus 12 + 9 + 4 + 3 = 28.
    Wire({3, 4, 5}, 1);
    // {stored zone, stored dungeon, levels before it}, worked by hand over zones of 3, 4 and 5 replaying from 1.
    const std::vector<std::tuple<int, int, int>> table = {
        {0, 0, 0},  {0, 2, 2},  {1, 0, 3},  {2, 4, 11}, {3, 0, 12}, {3, 1, 13},
        {4, 2, 18}, {5, 0, 21}, {6, 3, 28}, {7, 0, 30}, // a second replay adds the 9 levels of the tail once more
    };
    for (const auto& [zone, dungeon, completed] : table) {
        Store(zone, dungeon);
        EXPECT_EQ(service->GetTotalCompletedLevels(), completed) << "zone " << zone << ", dungeon " << dungeon;
    }

    Store(-2, -5);
    EXPECT_EQ(service->GetTotalCompletedLevels(), 0) << "a negative stored zone or dungeon reads as 0";
    // The two values are corrected separately: a bad dungeon number leaves the 3 levels of the
    // first zone counted, and a bad zone number leaves the 2 dungeons counted.
    Store(1, -1);
    EXPECT_EQ(service->GetTotalCompletedLevels(), 3);
    Store(-1, 2);
    EXPECT_EQ(service->GetTotalCompletedLevels(), 2);
}

TEST_F(DungeonServiceTest, TheBossLookAheadSeesTheNextWaveOrTheNextStagesFirst) {
    Wire({1}, 0);
    // With no current stage or wave in the meta context the query must answer false rather than
    // fail.
    EXPECT_FALSE(service->IsNextWaveBossWave()) << "no level yet";

    const auto climb = Engine::Resources::Load<DungeonConfig>("Config/Climb.json");
    const auto plain = Engine::Resources::Load<DungeonStageConfig>("Config/Plain.json");
    MetaContext& meta = contexts.meta();
    // Places the player at a stage and wave. The stage configuration is passed separately from the
    // number, so it can differ from what the dungeon lists there. The wave index is not checked
    // and must exist in that stage.
    const auto standAt = [&](int stage, const Engine::Ref<DungeonStageConfig>& stageConfig, int wave) {
        meta.ReplaceCurrentStage(stage, stageConfig);
        meta.ReplaceCurrentWave(wave, stageConfig->waves[size_t(wave)]);
    };
    meta.ReplaceCurrentDungeon(0, climb);
    standAt(0, plain, 0);
    EXPECT_TRUE(service->IsNextWaveBossWave()) << "the second wave of the stage";
    // This wave is itself a boss wave, so an answer taken from the current wave would be wrong. It
    // is the last of its stage, which sends the look-ahead to stage 2 of Climb.
    standAt(1, plain, 1);
    EXPECT_FALSE(service->IsNextWaveBossWave()) << "the next stage's first wave is calm";
    standAt(0, climb->stages[0], 0);
    EXPECT_TRUE(service->IsNextWaveBossWave()) << "the next stage opens with the boss";
    // There is no stage 3 to look into, so the answer is false and the list must not be read past
    // its end.
    standAt(2, climb->stages[2], 0);
    EXPECT_FALSE(service->IsNextWaveBossWave()) << "the last wave of the last stage";
}

TEST_F(DungeonServiceTest, EachNewEnemysHealthIsScaledOnceByTheEnemyPerkAndByThePassesThroughTheZones) {
    // Both enemy perks earned, 10 and 15: the enemies keep 75 % of their health.
    content.Write("Config/Enemy.json", R"({"type": "PerkTypeConfig", "boostType": "EnemyHealthDecrease"})");
    content.Write("Config/Progression.json", R"({"type": "CharacterProgressionConfig", "maxStatsLevel": 1,
        "statsOnCharacterLevel": [{
         "perk1": {"type": "UpgradeLevel", "typeConfig": "Config/Enemy.json", "boostValue": 10},
         "perk2": {"type": "UpgradeLevel", "typeConfig": "Config/Enemy.json", "boostValue": 15}}]})");
    const auto progression = Engine::Resources::Load<CharacterProgressionConfig>("Config/Progression.json");
    EnemyConfig enemies;
    enemies.healthMultiplierPerLoop = 0.25f;
    // The second zone plays again and again: zone number n is its (n - 1)th pass.
    Wire({1, 1}, 1, false, [&](Engine::Container& more) {
        // Both objects are locals of this test and bound by reference, so they must stay alive
        // while the system runs.
        more.BindInstance(*progression);
        more.BindInstance(enemies);
        more.Bind<PerksService>();
    });
    contexts.meta().ReplaceCharacterProgression(1, 0, 0, 0);

    DecreaseEnemyHealthUpgradeSystem system(contexts);
    container->Inject(system);
    Engine::Entities::IExecuteSystem& step = system;
    // Health starts at 1, far below the maximum, so the later check that it equals the scaled
    // maximum proves that the system filled it.
    const auto enemy = [this](int maxHealth) {
        const GameEntity made = contexts.game().CreateEntity();
        made.ReplaceMaxHealth(maxHealth);
        made.ReplaceHealth(1);
        made.isEnemy(true);
        return made;
    };

    struct Case {
        int zone;
        int maxHealth;
        int expected;
    };
    // Health is multiplied by 0.75 and by 1 + 0.25 per pass. Zone 2 is pass 1: 12 * 0.75 * 1.25 =
    // 11.25, expected as 11. Zone 3 is pass 2: 30 * 0.75 * 1.5 = 33.75, expected as 34, so cutting
    // off the fraction would not do. A negative zone counts as zone 0.
    for (const Case& row : {Case{0, 100, 75}, Case{-4, 100, 75}, Case{2, 12, 11}, Case{3, 30, 34}}) {
        storage->SetInt("kel.zone", row.zone);
        // Enemies of earlier rows stay in the context with isHealthDecreased set; each row checks
        // just its new one.
        const GameEntity scaled = enemy(row.maxHealth);
        step.Execute();
        EXPECT_EQ(scaled.maxHealth().value, row.expected) << "zone " << row.zone;
        EXPECT_EQ(scaled.health().value, row.expected) << "and full";
        EXPECT_TRUE(scaled.isHealthDecreased());
    }

    // The last row left zone 3 in storage. Zone 0 brings the factor back to 0.75 alone.
    storage->SetInt("kel.zone", 0);
    const GameEntity once = enemy(100);
    const GameEntity player = contexts.game().CreateEntity();
    player.ReplaceMaxHealth(100);
    step.Execute();
    // A second scaling would turn 60 into 45 and reset the health as well. Instead the maximum
    // stays 60 and the health keeps the 75 from the first step.
    once.ReplaceMaxHealth(60);
    step.Execute();
    EXPECT_EQ(once.maxHealth().value, 60) << "an enemy is scaled once, whatever comes later";
    EXPECT_EQ(once.health().value, 75);
    EXPECT_EQ(player.maxHealth().value, 100) << "only enemies";
}

} // namespace
