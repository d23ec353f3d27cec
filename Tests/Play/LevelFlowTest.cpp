/*
 * Plays the game from the main menu on content written for the tests, and checks how levels load,
 * move on, end, are taken down and start again. SetUp writes the dungeon tree and spawn points
 * before the game boots, then borrows services from the Core container. The tests drive the flow
 * with taps, request flags and replaced combat clock states, and read the outcome from the
 * contexts, the loaded scenes and the storage. StartLevel, then ClearWave or WinWave, then
 * ReturnToMenu is the usual round, and a further press on Play has to wait out the button's rest
 * of two real seconds.
 */
#include "Tests/Play/GameTest.h"

#include "Engine/Core/Time.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Core/GameController.h"
#include "_Game/Sources/Features/Analytics/Services/AnalyticsServices.h"
#include "_Game/Sources/Features/Board/Components/BoardComponents.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Dungeon/Services/DungeonService.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Input/InputMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

#include <fstream>
#include <functional>

using Kelmaro::CombatClockState;
using Kelmaro::GameResult;
using Kelmaro::GameState;

namespace {

/// One zone of three levels whose shape the flow below walks through: a level of one wave, a level of two stages,
/// and a last level whose second stage ends in a boss wave of three. The shipped levels change with balance; this
/// tree does not.
void WriteOneZoneOfThreeLevels(const std::function<void(const std::string&, const std::string&)>& write) {
    // The stages argument is pasted into the JSON array as it is, so callers pass paths already in
    // quotes and separated by commas. Nothing is escaped, so titles must not hold quotes or
    // backslashes.
    const auto level = [&](const std::string& name, const std::string& title, const std::string& stages) {
        write("Config/Dungeons/" + name + ".json",
              R"({"type": "DungeonConfig", "dungeonName": ")" + title +
                  R"(", "Background": "Art/Backgrounds/PondFar.svg", "stages": [)" + stages +
                  R"(], "Skills": ["Config/Items/Heal.json"]})");
    };
    // Takes finished wave objects, joined by the caller with ", ". Their order in the array gives
    // the wave numbers, counted from 0.
    const auto stage = [&](const std::string& name, const std::string& waves) {
        write("Config/Dungeons/" + name + ".json", R"({"type": "DungeonStageConfig", "waves": [)" + waves + "]}");
    };
    // Builds one wave from a string with one letter per enemy: m is Melee, r is Ranged and any
    // other letter is Default. For example, wave("rd", 4) lists Ranged and then Default, with
    // Set4.json and IsBossWave false.
    const auto wave = [](const std::string& enemies, int set, bool boss = false) {
        std::string content;
        for (const char kind : enemies) {
            const char* file = kind == 'm' ? "Melee" : kind == 'r' ? "Ranged" : "Default";
            // The separator depends on what has been written so far, so the first enemy gets none
            // and the array has no stray comma. Doubled braces come out of fmt as single ones.
            content += fmt::format(R"({}{{"enemy": "Templates/Enemies/{}.json", "coinReward": 4}})",
                                   content.empty() ? "" : ", ", file);
        }
        // fmt writes a bool as true or false, which is also how JSON spells it, so the flag needs
        // no conversion.
        return fmt::format(R"({{"content": [{}], "bubbleSet": "Templates/BubbleSets/Set{}.json", "IsBossWave": {}}})",
                           content, set, boss);
    };
    // The order of the dungeons here is what the stored level number indexes: 0 is Pond1, 1 is
    // Pond2 and 2 is Pond3. With a single zone, zone number 1 already has to loop back.
    write("Config/Dungeons/DungeonsFeatureConfig.json",
          R"({"type": "DungeonsFeatureConfig", "objectsSpawnPerFrame": 4, "gameScene": "Game",
              "shurikenScene": "Board", "loopAgainFrom": 0, "loopRandom": true, "isDummy": false,
              "zones": [{"dungeons": ["Config/Dungeons/Pond1.json", "Config/Dungeons/Pond2.json",
                                      "Config/Dungeons/Pond3.json"]}]})");
    level("Pond1", "Lily Pond", R"("Config/Dungeons/Pond1Stage1.json")");
    stage("Pond1Stage1", wave("d", 1));
    level("Pond2", "Reed Bank", R"("Config/Dungeons/Pond2Stage1.json", "Config/Dungeons/Pond2Stage2.json")");
    stage("Pond2Stage1", wave("dd", 2));
    stage("Pond2Stage2", wave("m", 3) + ", " + wave("rd", 4));
    level("Pond3", "Deep Water", R"("Config/Dungeons/Pond3Stage1.json", "Config/Dungeons/Pond3Stage2.json")");
    stage("Pond3Stage1", wave("dm", 5) + ", " + wave("rd", 6));
    // The boss wave is the second entry, index 1, of this stage. Its three enemies are the most in
    // any wave here, which sets how many enemy spawn points the fixture must provide.
    stage("Pond3Stage2", wave("rm", 1) + ", " + wave("rmd", 2, true));
}

/// Marks where a fighter stands, as the game scene's spawn points do, so that a level can load from this content.
class StandInSpawnPoint final : public Engine::Behaviour, public Kelmaro::IGameObjectEntity {
public:
    void Describe(Engine::Fields& fields) override {
        Behaviour::Describe(fields);
        // The name must match the "isEnemy" key that SpawnPointsJson writes.
        fields.Add("isEnemy", isEnemy);
    }
    // Puts the spawn point on the entity of the scene object, which makes it countable through the
    // SpawnPoint matcher.
    void OnEntityCreated(Contexts& /*contexts*/, Kelmaro::GameObjectEntity& goe) override {
        goe.Entity().ReplaceSpawnPoint(isEnemy ? Kelmaro::CharacterType::Enemy : Kelmaro::CharacterType::Player);
    }
    void OnEntityDestroyed(Contexts& /*contexts*/, Kelmaro::GameObjectEntity& /*goe*/) override {}

    // The player's spawn template leaves this out and relies on the default of false.
    bool isEnemy = false;
};

// Takes the centre of the rect in the object's own space and transforms it to the point to tap.
// The object must exist and have a RectTransform, since both are dereferenced at once.
Engine::Vector2 TouchPointOf(const Engine::Ref<Engine::GameObject>& object) {
    const Engine::Ref<Engine::RectTransform> rect = object->transform().As<Engine::RectTransform>();
    return Engine::Vector2{rect->TransformPoint({rect->rect().center(), 0})};
}

/// The shipped game and its levels, with the fighters' spawn points stood in, played from the main menu.
class LevelFlowTest : public GameTest {
protected:
    // Without this registration the templates written in SetUp would name a component type that
    // the registry does not know.
    void RegisterTypes(Engine::TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        types.Add<StandInSpawnPoint>();
    }

    // The order matters: the copied content comes first, the test's own files are written into it,
    // and then the base SetUp and the boot follow. A failed ASSERT here leaves SetUp, and the test
    // body is then skipped, so the service pointers are not used while null.
    void SetUp() override {
        UseCopyOfShippedContent();
        WriteOneZoneOfThreeLevels(
            [this](const std::string& path, const std::string& text) { WriteContent(path, text); });
        WriteContent("Templates/Game/PlayerSpawn.json", R"({"name": "PlayerSpawn", "position": [-3.4, 4.6],
            "components": {"GameObjectEntity": {}, "StandInSpawnPoint": {}}})");
        // Three points are as many as the largest wave needs. One test overwrites this file with
        // two points to have the level refused.
        WriteContent("Templates/Game/EnemySpawnPoints.json", SpawnPointsJson(3));
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        ASSERT_TRUE(RunUntilLoadingScreenGone());
        Engine::Container& core = Engine::SceneContainer::Of("Core");
        service = &core.Resolve<Kelmaro::DungeonService>();
        gameState = &core.Resolve<Kelmaro::GameStateService>();
        storage = &core.Resolve<Kelmaro::Common::IStorageService>();
    }

    void TearDown() override {
        // The time scale is static and one test sets it to 0, so it would carry over into the next
        // test. TearDown also runs after a failed assertion, which a reset at the end of that test
        // would not.
        Engine::Time::timeScale(1);
        GameTest::TearDown();
    }

    // Lays the points out in a row, 1.6 apart from x = 0.8. A count of 3 gives x = 0.8, 2.4 and
    // 4.0, and a count of 0 gives an empty list of children.
    static std::string SpawnPointsJson(int count) {
        std::string points;
        for (int i = 0; i < count; ++i) {
            points += fmt::format(R"({}{{"name": "Point {}", "position": [{}, 4.6],
                "components": {{"GameObjectEntity": {{}}, "StandInSpawnPoint": {{"isEnemy": true}}}}}})",
                                  i == 0 ? "" : ", ", i, 0.8 + 1.6 * i);
        }
        return fmt::format(R"({{"name": "EnemySpawnPoints", "children": [{}]}})", points);
    }

    // Counts the scenes instead of looking one up, so that a level loaded twice shows as 2 and
    // does not pass as found.
    static int TimesLoaded(std::string_view scene) {
        return static_cast<int>(std::ranges::count_if(
            Engine::Scenes::loaded(), [&](const Engine::Ref<Engine::Scene>& s) { return s->name() == scene; }));
    }

    Contexts& contexts() { return Contexts::sharedInstance(); }
    GameContext& game() { return contexts().game(); }
    MetaContext& meta() { return contexts().meta(); }

    // The presence check must come first, because the clock is gone once a level has been removed.
    // A missing clock then reads as false, which lets RunUntil poll this across a load.
    bool ClockIs(CombatClockState state) { return game().hasCombatClock() && game().combatClock().current == state; }

    // Goes through a real tap, so the button's own state counts: a press while it is not
    // interactable asks for nothing. It does not wait for the level.
    void PressPlay() { Tap(TouchPointOf(Find("Main Menu/Start Button"))); }

    /// Presses Play and plays the opening up to the first sling phase.
    void StartLevel() {
        PressPlay();
        ASSERT_TRUE(RunUntil([this] { return ClockIs(CombatClockState::ShurikenSpin); }, 10));
    }

    /// The clock's check after a turn, with every enemy of the wave dead.
    void ClearWave() {
        // The enemies are flagged as killed and not destroyed, so they can still be in the Enemy
        // group afterwards. Code that counts living enemies has to leave the flagged ones out.
        for (const GameEntity& enemy : game().GetGroup(GameMatcher::Enemy()).GetEntities()) {
            enemy.isKilled(true);
        }
        // The first argument is the new current state and the second the previous one. The flags
        // above must be set before this, because the check it starts looks for live enemies.
        game().ReplaceCombatClock(CombatClockState::EnemyKilledCheck, CombatClockState::EnemyAttack);
    }

    /// Clears the wave; the real seconds until the level is won.
    double WinWave() {
        ClearWave();
        const float start = Engine::Time::realtimeSinceStartup();
        // EXPECT is used because a fatal ASSERT needs a function that returns void, and this one
        // returns the time taken.
        EXPECT_TRUE(RunUntil([this] { return gameState->CurrentState() == GameState::GameOver; }, 10));
        return Engine::Time::realtimeSinceStartup() - start;
    }

    /// The end screen's way back to the menu, and the removal of the level that follows.
    void ReturnToMenu() {
        gameState->RequestStateChange(GameState::MainMenu);
        ASSERT_TRUE(RunUntil([this] { return gameState->CurrentState() == GameState::MainMenu; }, 2));
        // Both conditions are needed. The menu state can be reached before the removal has begun,
        // when the flag may still be down but the Game scene is still loaded.
        ASSERT_TRUE(RunUntil([this] { return !service->isRemovingLevel() && !Engine::Scenes::Find("Game"); }, 10));
    }

    // These three are borrowed from the Core container in SetUp; the fixture does not own or
    // delete them.
    Kelmaro::DungeonService* service = nullptr;
    Kelmaro::GameStateService* gameState = nullptr;
    Kelmaro::Common::IStorageService* storage = nullptr;
};

TEST_F(LevelFlowTest, PlayLoadsTheGameAndTheBoardAndOpensWithTheRunBeforeTheSlingPhase) {
    int enemyRequests = 0;
    Engine::Lifetime watch;
    // Subscribed before Play is pressed so that a request raised during loading is not missed. The
    // watch is declared after the counter, so it is destroyed before the variable that the handler
    // captures by reference.
    game()
        .GetGroup(GameMatcher::SpawnEnemyRequest())
        .onEntityAdded.Add(&watch, [&](auto&, GameEntity entity, int, auto*) {
            ++enemyRequests;
            EXPECT_TRUE(ClockIs(CombatClockState::PlayerRun)) << "the enemies come while the character runs";
            // One request carries the whole wave, so its size must equal the number of entries in
            // the wave's content, which is 1 for Pond1.
            EXPECT_EQ(entity.spawnEnemyRequest().value.size(), meta().currentWave().Config->content.size());
        });

    PressPlay();
    ASSERT_TRUE(RunUntil([this] { return gameState->CurrentState() == GameState::Gameplay; }, 5));
    // The opening is measured from the first frame seen in Gameplay, so loading time does not
    // count towards the two seconds.
    const float gameplayAt = Engine::Time::realtimeSinceStartup();
    EXPECT_TRUE(ClockIs(CombatClockState::PlayerRun));
    EXPECT_EQ(TimesLoaded("Game"), 1);
    EXPECT_EQ(TimesLoaded("Board"), 1);
    EXPECT_EQ(Engine::Scenes::active()->name(), "Board") << "new objects of the stage go to the board";
    RunFrames(2);
    EXPECT_FALSE(Find<Kelmaro::Common::GUI::Window>("Menu Canvas/Main Menu")->IsActive());

    // The flag is raised directly because the start button is still resting and a tap would not
    // get through. The counts below show that the extra request loads no second level and asks for
    // no second wave.
    contexts().input().isLoadDungeonRequest(true);
    ASSERT_TRUE(RunUntil([this] { return ClockIs(CombatClockState::ShurikenSpin); }, 10));
    const double opening = Engine::Time::realtimeSinceStartup() - gameplayAt;
    EXPECT_GE(opening, 2.0) << "the run lasts 2 s of real time";
    EXPECT_LT(opening, 2.5);
    EXPECT_EQ(game().combatClock().previous, CombatClockState::PlayerRun);
    EXPECT_EQ(enemyRequests, 1);
    EXPECT_EQ(TimesLoaded("Game"), 1) << "a request while a level is in play is ignored";
    EXPECT_FALSE(contexts().input().isLoadDungeonRequest()) << "and cleared";

    // Zone, dungeon, stage and wave numbers count from 0, while the attempt below counts from 1.
    EXPECT_EQ(meta().currentZone().number, 0);
    EXPECT_EQ(meta().currentDungeon().Number, 0);
    EXPECT_EQ(meta().currentDungeon().Config->name(), "Pond1");
    EXPECT_EQ(meta().currentStage().Number, 0);
    EXPECT_EQ(meta().currentWave().Number, 0);
    EXPECT_EQ(game().shurikenCount().PermanentCount, 1);
    EXPECT_EQ(game().shurikenCount().UsedCount, 0);
    EXPECT_EQ(meta().currentLevelAttempt().value, 1);

    const Engine::Ref<Engine::GameObject> camera = Engine::FindWithTag("MainCamera");
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->transform()->position(), Engine::Vector3(0, 0, -10));
    EXPECT_FLOAT_EQ(camera->RequireComponent<Engine::Camera>()->orthographicSize, 9.6f);
}

TEST_F(LevelFlowTest, PlayRestsTwoSecondsOfRealTimeAfterAPressSoThatASecondPressAsksNothing) {
    int requests = 0;
    Engine::Lifetime watch;
    contexts().input().GetGroup(InputMatcher::LoadDungeonRequest()).onEntityAdded.Add(&watch, [&](auto&...) {
        ++requests;
    });
    const Engine::Ref<Engine::Button> button = Find<Engine::Button>("Main Menu/Start Button");
    // With game time stopped, a rest counted in game time would not end, so the button coming back
    // below proves that real time is used. TearDown sets the scale back to 1.
    Engine::Time::timeScale(0); // game time stands still, as in a pause

    PressPlay();
    EXPECT_FALSE(button->interactable);
    PressPlay();
    // The two waits bracket the two seconds: still resting at 1.9, usable again at 1.9 + 0.2 =
    // 2.1.
    RunFor(1.9);
    EXPECT_FALSE(button->interactable);
    RunFor(0.2);
    EXPECT_TRUE(button->interactable) << "the rest runs on real time";
    EXPECT_EQ(requests, 1);
}

TEST_F(LevelFlowTest, ACheckThatStillFindsALiveEnemyMovesTheClockOnInsteadOfTheLevel) {
    StartLevel();
    // A bare entity with just the enemy flag is enough to count as alive, since it has no killed
    // flag. It keeps the test independent of the enemies the wave brought.
    const GameEntity survivor = game().CreateEntity();
    survivor.isEnemy(true);
    int progressions = 0;
    Engine::Lifetime watch;
    game().GetGroup(GameMatcher::ProgressCombatClockRequest()).onEntityAdded.Add(&watch, [&](auto&...) {
        ++progressions;
    });
    game().ReplaceCombatClock(CombatClockState::EnemyKilledCheck, CombatClockState::EnemyAttack);
    ASSERT_TRUE(RunUntil([&] { return progressions > 0; }, 1));
    // A cleared wave brings PlayerRun after about 0.5 s, as the test of cleared waves measures, so
    // 0.6 s is long enough for a wrong move to show.
    RunFor(0.6);
    EXPECT_NE(game().combatClock().current, CombatClockState::PlayerRun) << "the level did not move on";
    EXPECT_EQ(gameState->CurrentState(), GameState::Gameplay);
}

// Sets a clock while the game is still in the main menu, with no level loaded and no enemies.
// Finding no live enemy must not count as a win there.
TEST_F(LevelFlowTest, ACheckOutsideAnyLevelLeavesTheClockAlone) {
    int progressions = 0;
    Engine::Lifetime watch;
    game().GetGroup(GameMatcher::ProgressCombatClockRequest()).onEntityAdded.Add(&watch, [&](auto&...) {
        ++progressions;
    });
    game().ReplaceCombatClock(CombatClockState::EnemyKilledCheck, CombatClockState::PlayerAttack);
    // Two seconds outlast both delays seen in a level: 0.5 s to the next wave and 1.5 s to the
    // win.
    RunFor(2);
    EXPECT_EQ(progressions, 0);
    EXPECT_EQ(game().combatClock().current, CombatClockState::EnemyKilledCheck);
    EXPECT_EQ(gameState->CurrentState(), GameState::MainMenu);
}

// Pond1 has one stage with one wave, so clearing that wave ends the level. The upper bound allows
// 0.1 s for the frames in which the change is noticed.
TEST_F(LevelFlowTest, ALevelOfOneWaveIsWonASecondAndAHalfAfterTheCheckFindsNoLiveEnemy) {
    StartLevel();
    const double took = WinWave();
    EXPECT_GE(took, 1.5);
    EXPECT_LT(took, 1.5 + 0.1);
    EXPECT_EQ(gameState->PreviousState(), GameState::Gameplay);
    EXPECT_EQ(gameState->CurrentGameResult(), GameResult::Success);
    EXPECT_EQ(game().combatClock().current, CombatClockState::PlayerRun) << "the character ran on meanwhile";
    EXPECT_TRUE(Engine::Scenes::Find("Board")) << "the last board stays until the menu";
}

TEST_F(LevelFlowTest, TheBoardsArtworkFadesOutAfterTheSlingPhaseAndShowsAtOnceForTheNext) {
    // A piece of board artwork registers itself through its scene object's entity.
    LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
        {"name": "Lily", "components": {"SpriteRenderer": {"sprite": "Art/Backgrounds/LilyPad.svg"},
         "GameObjectEntity": {}, "AddMiniGameSpriteRendererComponent": {"renderer": "."}}}])",
              "Artwork");
    const Engine::Ref<Engine::SpriteRenderer> artwork = Find<Engine::SpriteRenderer>("Lily");
    // Checked before the level starts, because an unregistered sprite would make the fade checks
    // below say nothing about the board's artwork.
    ASSERT_EQ(game().GetGroup(GameMatcher::MiniGameSpriteRenderer()).count(), 1);
    StartLevel();

    // Leaving ShurikenSpin is what starts the fade: it is the previous state here and ShurikenFly
    // the current one.
    game().ReplaceCombatClock(CombatClockState::ShurikenFly, CombatClockState::ShurikenSpin);
    // The fade must be under way at 0.25 s and finished by 0.25 + 0.4 = 0.65 s, which leaves room
    // for a start delayed to a fixed step.
    RunFor(0.25);
    EXPECT_GT(artwork->color.a, 0.0f);
    EXPECT_LT(artwork->color.a, 1.0f) << "half way through the fade";
    RunFor(0.4); // the fade starts with the next fixed step
    EXPECT_FLOAT_EQ(artwork->color.a, 0.0f);

    // Neither side of this change is ShurikenSpin, so the artwork must stay as it is.
    game().ReplaceCombatClock(CombatClockState::ItemPick, CombatClockState::ShurikenFly);
    RunFor(0.1);
    EXPECT_FLOAT_EQ(artwork->color.a, 0.0f) << "only the sling phase's edges change it";
    game().ReplaceCombatClock(CombatClockState::ShurikenSpin, CombatClockState::PlayerRun);
    // Three frames are far too short for a fade of the length seen above, so full opacity here
    // means that the artwork is shown at once.
    RunFrames(3);
    EXPECT_FLOAT_EQ(artwork->color.a, 1.0f);
}

TEST_F(LevelFlowTest, TheWayBackToTheMenuTakesTheLevelDownAndStoresTheNextOneWhichThenStartsClean) {
    EXPECT_TRUE(Find("Main Menu/First Play Hint")->activeSelf()) << "a first start points at Play";
    StartLevel();
    WinWave();
    EXPECT_FALSE(storage->HasKey("kel.dungeon")) << "nothing is stored before the menu";

    ReturnToMenu();
    EXPECT_FALSE(Engine::Scenes::Find("Board"));
    EXPECT_FALSE(game().hasCombatClock()) << "the Game context was reset";
    EXPECT_FALSE(game().hasShurikenCount());
    // The default of -1 tells a missing key from a stored 0, which matters for the zone on the
    // next line.
    EXPECT_EQ(storage->GetInt("kel.dungeon", -1), 1);
    EXPECT_EQ(storage->GetInt("kel.zone", -1), 0);
    EXPECT_EQ(service->GetTotalCompletedLevels(), 1);
    EXPECT_FALSE(Find("Main Menu/First Play Hint")->activeSelf()) << "and no longer once a level is completed";
    // The cast brings both pointers to the interface type, so the same object compares equal even
    // where the interface sits at an offset inside the service.
    EXPECT_EQ(&Engine::SceneContainer::Of("Core").Resolve<Kelmaro::IDungeonProgress>(),
              static_cast<Kelmaro::IDungeonProgress*>(service))
        << "the views ask the one service";
    const auto* analytics = dynamic_cast<Kelmaro::ZelkAnalyticsService*>(
        &Engine::SceneContainer::Of("Core").Resolve<Kelmaro::IAnalyticsService>());
    // The dynamic_cast gives null if another analytics service is bound, so the test has to stop
    // here before the pointer is used.
    ASSERT_NE(analytics, nullptr);
    EXPECT_EQ(analytics->CurrentMission().missionName, "World 2") << "the analytics count the completed level";
    EXPECT_EQ(analytics->CurrentMission().missionID, "1");
    EXPECT_EQ(meta().currentLevelAttempt().value, 0) << "a won level counts its attempts again";
    // A new entity is made just to read its index. The bound of 10 leaves room for entities
    // created since the reset, and the entity is destroyed so that it does not carry over into the
    // next level.
    const GameEntity fresh = game().CreateEntity();
    EXPECT_LT(fresh.creationIndex(), 10) << "the creation index started again";
    fresh.Destroy();

    RunFor(2.1); // the start button rests after a press
    StartLevel();
    EXPECT_EQ(meta().currentDungeon().Number, 1);
    EXPECT_EQ(meta().currentDungeon().Config->name(), "Pond2");
    EXPECT_EQ(meta().currentLevelAttempt().value, 1);
    EXPECT_EQ(TimesLoaded("Game"), 1);
    EXPECT_EQ(TimesLoaded("Board"), 1);
    // One player point and three enemy points make 4. Points left over from the first run would
    // raise the count to 8.
    EXPECT_EQ(game().GetGroup(GameMatcher::SpawnPoint()).count(), 4) << "the spawn points of this run only";
}

TEST_F(LevelFlowTest, ClearedWavesLeadToTheNextWaveThenTheNextBoardAndTheZonesLastLevelToTheNextZone) {
    // The zone's last level: two stages of two waves each, the last one a boss.
    storage->SetInt("kel.dungeon", 2);
    // The level number must be stored before Play is pressed. Index 2 selects Pond3, and the zone
    // is left unset, which starts in the first one.
    StartLevel();
    ASSERT_EQ(meta().currentDungeon().Config->name(), "Pond3");
    const Engine::Ref<Engine::Scene> firstBoard = Engine::Scenes::Find("Board");
    const Engine::Ref<Engine::Transform> reeds = Find("Arena/Backdrop/Near")->transform();
    const float reedsAt = reeds->localPosition().x;
    // The counters start after StartLevel, so the requests of the opening wave are not in the
    // numbers below.
    int enemyRequests = 0;
    int bubbleRequests = 0;
    Engine::Lifetime watch;
    game().GetGroup(GameMatcher::SpawnEnemyRequest()).onEntityAdded.Add(&watch, [&](auto&...) { ++enemyRequests; });
    game().GetGroup(GameMatcher::SpawnAbsorbingItemsRequest()).onEntityAdded.Add(&watch, [&](auto&...) {
        ++bubbleRequests;
    });
    // The previous state is compared too, because it tells the routes apart: PlayerAttack straight
    // from PlayerRun means that the sling phase was skipped.
    const auto clockIs = [this](CombatClockState current, CombatClockState previous) {
        return game().hasCombatClock() && game().combatClock().current == current &&
               game().combatClock().previous == previous;
    };

    // The next wave of the stage: the character runs on, and the new enemies are fought without a sling phase.
    ClearWave();
    float start = Engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(RunUntil([&] { return clockIs(CombatClockState::PlayerRun, CombatClockState::EnemyKilledCheck); }, 2));
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup() - start, 0.5, 0.05);
    ASSERT_TRUE(RunUntil([&] { return clockIs(CombatClockState::PlayerAttack, CombatClockState::PlayerRun); }, 3));
    // Counted from the clearing, so the sum includes the first 0.5 s: the attack is due at about
    // 1.6 s, give or take 0.05.
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup() - start, 0.5 + 1 + 0.1, 0.05);
    EXPECT_EQ(meta().currentStage().Number, 0);
    EXPECT_EQ(meta().currentWave().Number, 1);
    // The next wave on the same board asks for enemies but not for bubbles; the bubble request
    // comes with the new stage further down.
    EXPECT_EQ(enemyRequests, 1);
    EXPECT_EQ(bubbleRequests, 0);
    EXPECT_EQ(Engine::Scenes::Find("Board"), firstBoard) << "the same board";
    EXPECT_LT(reeds->localPosition().x, reedsAt - 1) << "the backdrop scrolled while the character ran";

    // The stage's last wave cleared: a new board, its bubble set and enemies, then a new sling phase.
    ClearWave();
    ASSERT_TRUE(RunUntil([&] { return clockIs(CombatClockState::ShurikenSpin, CombatClockState::PlayerRun); }, 5));
    EXPECT_EQ(meta().currentStage().Number, 1);
    EXPECT_EQ(meta().currentStage().Config->name(), "Pond3Stage2");
    EXPECT_EQ(meta().currentWave().Number, 0);
    EXPECT_EQ(enemyRequests, 2);
    EXPECT_EQ(bubbleRequests, 1);
    EXPECT_EQ(TimesLoaded("Board"), 1);
    // Comparing against the kept reference shows a real reload, which the count of 1 above cannot
    // tell from a board that simply stayed.
    EXPECT_NE(Engine::Scenes::Find("Board"), firstBoard) << "the board is loaded afresh for the stage";
    EXPECT_EQ(Engine::Scenes::active()->name(), "Board");
    // The current wave is index 0 of Pond3Stage2, and index 1 is the one marked as a boss wave.
    EXPECT_TRUE(service->IsNextWaveBossWave());

    ClearWave();
    ASSERT_TRUE(RunUntil([&] { return clockIs(CombatClockState::PlayerAttack, CombatClockState::PlayerRun); }, 3));
    EXPECT_EQ(meta().currentWave().Number, 1);
    // The boss wave is now the current one and nothing follows it, so the answer must be false at
    // the end of the level.
    EXPECT_FALSE(service->IsNextWaveBossWave()) << "the last wave of the last stage";
    // Killed enemies of earlier waves may still be in the group, so they are subtracted to leave
    // the living ones.
    EXPECT_EQ(game().GetGroup(GameMatcher::Enemy()).count() -
                  std::ranges::count_if(game().GetGroup(GameMatcher::Enemy()).GetEntities(),
                                        [](const GameEntity& enemy) { return enemy.isKilled(); }),
              3)
        << "the boss wave's three enemies";
    WinWave();
    EXPECT_EQ(gameState->CurrentGameResult(), GameResult::Success);

    // The end screen's collect button leads to the menu, which names the next level at once.
    RunFor(1);
    Tap(TouchPointOf(Find("End Screen/Won/Collect Button")));
    ASSERT_TRUE(RunUntil([this] { return gameState->CurrentState() == GameState::MainMenu; }, 1));
    RunFor(0.1);
    // Dungeon 2 was the last of three, so the number rolls over to zone 1, dungeon 0. Three levels
    // lie behind it, which matches the label naming chapter 4.
    EXPECT_EQ(storage->GetInt("kel.zone", -1), 1);
    EXPECT_EQ(storage->GetInt("kel.dungeon", -1), 0);
    EXPECT_EQ(Find<Engine::Text>("Main Menu/Chapter Label")->text(), "Chapter 4");
    // The menu was reached through the button and not through ReturnToMenu, so its wait for the
    // removal is repeated here.
    ASSERT_TRUE(RunUntil([this] { return !service->isRemovingLevel() && !Engine::Scenes::Find("Game"); }, 10));

    // Zone number 1 replays the one zone, in the order that its first replay draws.
    RunFor(2.1);
    StartLevel();
    EXPECT_EQ(meta().currentZone().number, 1);
    EXPECT_EQ(meta().currentDungeon().Number, 0);
    const Kelmaro::ZoneConfig& zone = service->GetZoneForDungeon(1);
    // The draw is random, so no name can be expected. The service is asked for the same zone and
    // position again and must give the dungeon that was loaded.
    EXPECT_EQ(meta().currentDungeon().Config,
              Engine::Ref<Kelmaro::DungeonConfig>(&service->GetRandomDungeon(1, 0, zone)));
}

TEST_F(LevelFlowTest, ALostLevelStoresNothingAndIsPlayedAgainAsTheNextAttempt) {
    StartLevel();
    // The loss is set directly, without a fight, so this covers what follows a defeat and not how
    // one comes about.
    gameState->SetState(GameState::GameOver);
    gameState->SetGameResult(GameResult::Failure);
    ReturnToMenu();
    EXPECT_FALSE(storage->HasKey("kel.dungeon"));
    // A lost level keeps its attempt number, whereas a won one goes back to 0. The next start
    // therefore counts 1 + 1 = 2.
    EXPECT_EQ(meta().currentLevelAttempt().value, 1);

    RunFor(2.1);
    StartLevel();
    EXPECT_EQ(meta().currentDungeon().Config->name(), "Pond1");
    EXPECT_EQ(meta().currentLevelAttempt().value, 2);
}

TEST_F(LevelFlowTest, ARequestWhileTheLastLevelIsBeingRemovedWaitsForTheRemoval) {
    StartLevel();
    WinWave();
    gameState->RequestStateChange(GameState::MainMenu);
    ASSERT_TRUE(RunUntil([this] { return service->isRemovingLevel(); }, 2));
    // Raised while the removal runs, and raised again two frames later, so the test covers both a
    // request that has to wait and a repeated one.
    contexts().input().isLoadDungeonRequest(true);
    RunFrames(2);
    contexts().input().isLoadDungeonRequest(true);

    ASSERT_TRUE(RunUntil([this] { return ClockIs(CombatClockState::ShurikenSpin); }, 15));
    EXPECT_EQ(meta().currentDungeon().Config->name(), "Pond2");
    EXPECT_TRUE(game().hasShurikenCount()) << "the reset came before the new level, not after it";
    EXPECT_EQ(TimesLoaded("Game"), 1) << "the second request was ignored";
    // A reset arriving late would take the clock away again, so the level is given another second
    // before the last check.
    RunFor(1);
    EXPECT_TRUE(game().hasCombatClock());
}

TEST_F(LevelFlowTest, APressThatTheRemovalsClearingForgetsStillStartsTheNextLevel) {
    StartLevel();
    WinWave();
    gameState->RequestStateChange(GameState::MainMenu);
    ASSERT_TRUE(RunUntil([this] { return service->isRemovingLevel(); }, 2));
    // The press lands in a frame without a fixed step, and the controllers' clearing comes before the next one.
    contexts().input().isLoadDungeonRequest(true);
    // Called by hand so that the clearing falls right after the request, whatever the timing of
    // frames and fixed steps. The request is not raised again, so the level can start only if the
    // press was remembered elsewhere.
    Engine::FindObjectOfType<Kelmaro::GameController>()->Clear();

    ASSERT_TRUE(RunUntil([this] { return ClockIs(CombatClockState::ShurikenSpin); }, 15));
    EXPECT_EQ(meta().currentDungeon().Config->name(), "Pond2");
}

TEST_F(LevelFlowTest, ALevelWithMoreEncountersThanSpawnPointsIsRefusedAndTheMenuStaysUsable) {
    // The third level's boss wave brings three enemies; the game scene has places for two. A negative stored zone
    // reads as the first.
    WriteContent("Templates/Game/EnemySpawnPoints.json", SpawnPointsJson(2));
    storage->SetInt("kel.zone", -4);
    storage->SetInt("kel.dungeon", 2);

    // The second round repeats the press after a refusal, which shows that the first one left the
    // menu and the loading in working order.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        PressPlay();
        std::vector<std::string> errors;
        ASSERT_TRUE(RunUntil(
            [&] {
                const std::vector<std::string> taken = TakeErrors();
                // Errors are gathered over the polls, so one taken in an earlier poll is still in
                // the list when it is checked.
                errors.insert(errors.end(), taken.begin(), taken.end());
                return !errors.empty();
            },
            10));
        // ElementsAre with one matcher also demands that there is exactly one error. It must name
        // the stage, the wave at index 1, and both numbers: 2 places against 3 enemies.
        EXPECT_THAT(errors, testing::ElementsAre(testing::AllOf(
                                testing::HasSubstr("Pond3Stage2"), testing::HasSubstr("\"waves\"[1].\"content\""),
                                testing::HasSubstr("the 2 enemy spawn points"), testing::HasSubstr("found 3"))));
        ASSERT_TRUE(RunUntil([] { return !Engine::Scenes::Find("Game"); }, 5)) << "the refused level is unloaded";
        EXPECT_EQ(gameState->CurrentState(), GameState::MainMenu);
        EXPECT_FALSE(meta().hasCurrentDungeon());
        // Waits out the button's two-second rest, without which the next round's press would be
        // ignored.
        RunFor(2.1);
    }
}

} // namespace
