/*
 * Drives the run's display, the end screens and the menu widgets through the shared contexts and
 * reads back what they show. A test loads its objects from JSON, replaces components with PlaceAt,
 * EnterState and SetClock, and runs frames so that the views can react before it looks at texts,
 * fills and active flags. Dungeons come from config files that WriteDungeon puts into the content
 * folder and loads back as assets. Whether the data or the objects come first differs from test to
 * test, and in several of them that order is the case being checked.
 */
#include "Tests/Play/ViewsTest.h"

#include "Engine/Content/Resources.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tweens/TweenAnimation.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Core/VariableStepSystems.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Dungeon/Views/DungeonViews.h"
#include "_Game/Sources/Features/Dungeon/Views/LevelWidgets.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Menu/MainMenuTabs.h"
#include "_Game/Sources/Features/Menu/MoveParticlesByMagnetButton.h"
#include "_Game/Sources/Features/Menu/SlingWaitingForInput.h"
#include "_Game/Sources/Features/Player/PlayerSystem.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

#include <fstream>

using Kelmaro::CombatClockState;
using Kelmaro::GameState;
using Kelmaro::ResourceType;

namespace {

/// The run's display, the end screens and loose views, over dungeons written for the test.
class RunViewsTest : public ViewsTest {
protected:
    // A fatal assertion that fails here keeps the test body from running, so no test goes on to
    // tap at a screen that is still covered.
    void SetUp() override {
        ViewsTest::SetUp();
        // The loading screen takes every tap until it has faded out.
        ASSERT_TRUE(RunUntilLoadingScreenGone());
    }

    /// A dungeon whose stages have these numbers of waves; the first wave of the last stage is a boss.
    Engine::Ref<Kelmaro::DungeonConfig> WriteDungeon(const std::vector<int>& wavesPerStage) {
        // The counter in the file names goes up with each stage, not with each dungeon, and is not
        // reset within a test. As the first call, {1, 4} writes Stage0Of1 and Stage1Of2 and then
        // Dungeon2; a second call goes on from 3. No stage file is written twice, so a dungeon
        // loaded earlier in the test keeps the files it was made from.
        std::string stages;
        for (size_t s = 0; s < wavesPerStage.size(); ++s) {
            std::string waves;
            for (int w = 0; w < wavesPerStage[s]; ++w) {
                // With {2, 2, 2} just wave 0 of stage 2 gets the flag. A dungeon of one stage has
                // its boss in its very first wave. The bool is formatted as true or false, which
                // is valid JSON without quotes.
                const bool boss = s + 1 == wavesPerStage.size() && w == 0;
                waves +=
                    fmt::format(R"({}{{"content": [{{"enemy": "Templates/Enemies/Default.json"}}], "IsBossWave": {}}})",
                                w ? "," : "", boss);
            }
            const std::string file = fmt::format("Config/Stage{}Of{}.json", s, ++_dungeons);
            // The stream is a temporary, so it is closed, and the file complete, at the end of
            // this statement. A named stream would still be open when the dungeon is loaded below.
            std::ofstream(content.path() / file)
                << fmt::format(R"({{"type": "DungeonStageConfig", "waves": [{}]}})", waves);
            stages += fmt::format(R"({}"{}")", s ? "," : "", file);
        }
        // The counter is read here without being raised, so the dungeon carries the number of its
        // last stage file. Its stages are listed by path, which is why their files are written
        // first.
        const std::string file = fmt::format("Config/Dungeon{}.json", _dungeons);
        std::ofstream(content.path() / file) << fmt::format(R"({{"type": "DungeonConfig", "stages": [{}]}})", stages);
        return Engine::Resources::Load<Kelmaro::DungeonConfig>(file);
    }

    /// Puts the level at that place, as the level flow does.
    static void PlaceAt(const Engine::Ref<Kelmaro::DungeonConfig>& dungeon, int dungeonNumber, int stage, int wave) {
        // All three numbers count from zero and serve as indexes into the configs, so stage 1 with
        // wave 1 is the second wave of the second stage. Number and config are replaced together;
        // a view that reads one and then the other must not find two different places.
        MetaContext& meta = contexts().meta();
        meta.ReplaceCurrentDungeon(dungeonNumber, dungeon);
        const Engine::Ref<Kelmaro::DungeonStageConfig> stageConfig = dungeon->stages.at(stage);
        meta.ReplaceCurrentStage(stage, stageConfig);
        // The reference points at the element inside the stage config's own list of waves, not at
        // a copy of it.
        meta.ReplaceCurrentWave(wave, Engine::Ref<DungeonWaveConfig>(&stageConfig->waves.at(wave)));
    }

    // The component holds the state before as well as the new one. The current state is therefore
    // read out and passed on as the previous one, with None standing in on the first entry.
    // Entering the same state twice makes both equal.
    static void EnterState(GameState state) {
        MetaContext& meta = contexts().meta();
        meta.ReplaceGameState(state, meta.hasGameState() ? meta.gameState().current : GameState::None);
    }

    // Works like EnterState, but on the game context, so after that context has been reset the
    // previous state starts from None again.
    static void SetClock(CombatClockState state) {
        GameContext& game = contexts().game();
        game.ReplaceCombatClock(state, game.hasCombatClock() ? game.combatClock().current : CombatClockState::None);
    }

    /// What the return to the menu does to the run's entities, listeners included.
    static void ResetTheGameContext() {
        // The meta context is left alone, so the place in the dungeon and the new game state
        // outlive the reset, while the clock goes with the game context.
        EnterState(GameState::MainMenu);
        contexts().game().Reset();
    }

    static std::string TextOf(std::string_view path) { return Find<Engine::Text>(path)->text(); }
    // Asks about the whole chain of parents, so an object that is active itself but sits under a
    // hidden parent counts as not shown. The switch tests use activeSelf instead, as they are
    // about the object's own flag.
    static bool IsShown(std::string_view path) { return Find(path)->activeInHierarchy(); }

    // The centre is taken from the rectangle in its own space and then transformed, so the tap
    // lands in the middle whatever the pivot, the parent's position or the scale. The tap itself
    // goes to a point, not to an object, so anything lying on top would receive it.
    void TapOn(std::string_view path) {
        const Engine::Ref<Engine::RectTransform> rect = Find(path)->transform().As<Engine::RectTransform>();
        const Engine::Vector3 centre = rect->TransformPoint({rect->rect().center().x, rect->rect().center().y, 0});
        Tap({centre.x, centre.y});
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }

private:
    int _dungeons = 0;
};

// Numbers on screen count from one while stage and wave count from zero. For {1, 4} at stage 1,
// wave 1 the text is 2/3, since the total is two stages plus one, and the bar stands at (1 + 1) /
// (4 + 1) = 2/5. By the same rule the bar is never full: the last of three waves gives 3/4.
TEST_F(RunViewsTest, TheRunDisplayCountsStagesAndWavesByTheRules) {
    LoadUi("[]", R"({"name": "Hud", "template": "Templates/Game/RunHud.json"})");
    struct Row {
        std::vector<int> wavesPerStage;
        int stage;
        int wave;
        const char* description;
        const char* current;
        const char* next;
        float progress;
    };
    // The description counts one stage more than the dungeon has; the bar is (wave + 1) / (waves + 1).
    const Row rows[] = {
        {{3, 3, 3, 3}, 0, 0, "wave: 1/5", "1", "2", 1.0f / 4},
        {{3, 3, 3, 3}, 0, 2, "wave: 1/5", "1", "2", 3.0f / 4},
        {{1, 4}, 1, 1, "wave: 2/3", "2", "3", 2.0f / 5},
        {{2}, 0, 1, "wave: 1/2", "1", "2", 2.0f / 3},
    };
    EnterState(GameState::Gameplay);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.description);
        // The row's place is set before the clock, so that whatever the clock's change sets off
        // already finds the new dungeon.
        PlaceAt(WriteDungeon(row.wavesPerStage), 0, row.stage, row.wave);
        SetClock(CombatClockState::PlayerRun);
        RunFrames();
        EXPECT_EQ(TextOf("Hud/Top Band/Stage Progress/Description"), row.description);
        EXPECT_EQ(TextOf("Hud/Top Band/Stage Progress/Current Stage/Number"), row.current);
        EXPECT_EQ(TextOf("Hud/Top Band/Stage Progress/Next Stage/Number"), row.next);
        EXPECT_FLOAT_EQ(Find<Engine::Slider>("Hud/Top Band/Stage Progress/Waves")->value(), row.progress);
    }
}

// The second and third passes are the ones that matter. The reset at the end of a pass takes the
// listeners on the game context away, so a display that subscribed once, when it was loaded, would
// pass the first run and stand still in the next. The scene is not loaded again in between, which
// is also why the reference to the hint can be fetched once.
TEST_F(RunViewsTest, TheRunDisplayKeepsUpdatingInTheRunsAfterTheGameContextWasReset) {
    LoadUi("[]", R"({"name": "Hud", "template": "Templates/Game/RunHud.json"})");
    const Engine::Ref<Kelmaro::DungeonConfig> dungeon = WriteDungeon({2, 2, 2});
    const Engine::Ref<Engine::CanvasGroup> hint = Find<Engine::CanvasGroup>("Hud/Sling Hint");
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(fmt::format("run {}", run + 1));
        PlaceAt(dungeon, 0, 0, 0);
        EnterState(GameState::Gameplay);
        SetClock(CombatClockState::PlayerRun);
        RunFrames();
        // The stage follows the run number, so each pass expects a different label and one left
        // over from the pass before fails. Wave 1 of two waves puts the bar at (1 + 1) / (2 + 1) =
        // 2/3.
        PlaceAt(dungeon, 0, run, 1);
        SetClock(CombatClockState::PlayerAttack);
        RunFrames();
        EXPECT_EQ(TextOf("Hud/Top Band/Stage Progress/Current Stage/Number"), fmt::format("{}", run + 1));
        EXPECT_FLOAT_EQ(Find<Engine::Slider>("Hud/Top Band/Stage Progress/Waves")->value(), 2.0f / 3);

        // The second stage's last wave: the next one opens the last stage, with its boss.
        PlaceAt(dungeon, 0, 1, 1);
        // The clock comes from PlayerAttack, so this is a real change of state into the run, with
        // the place before the boss already set.
        SetClock(CombatClockState::PlayerRun);
        RunFrames();
        EXPECT_TRUE(IsShown("Hud/Boss Warning/Banner")) << "the boss warning shows as the character runs on";
        RunFor(2);
        EXPECT_FALSE(IsShown("Hud/Boss Warning/Banner")) << "and goes after its time";

        SetClock(CombatClockState::ShurikenSpin);
        // The extra half second keeps the check clear of the exact moment at which the wait ends.
        RunFor(Kelmaro::SlingWaitingForInput::WaitBeforeHint + 0.5);
        EXPECT_FLOAT_EQ(hint->alpha, 1) << "the throw hint shows after the sling has waited";
        SetClock(CombatClockState::ShurikenFly);
        RunFrames();
        EXPECT_FLOAT_EQ(hint->alpha, 0);
        // Done after the last check of the pass; the frames that follow let the display live
        // through a moment without a run before the next one starts.
        ResetTheGameContext();
        RunFrames();
    }
}

// The counterpart of the hint check in the repeated runs: there the wait is allowed to end, here
// the throw comes half a second before it.
TEST_F(RunViewsTest, TheThrowHintStaysHiddenWhenThePlayerThrowsWithinItsWait) {
    LoadUi("[]", R"({"name": "Hud", "template": "Templates/Game/RunHud.json"})");
    const Engine::Ref<Engine::CanvasGroup> hint = Find<Engine::CanvasGroup>("Hud/Sling Hint");
    EnterState(GameState::Gameplay);
    SetClock(CombatClockState::ShurikenSpin);
    RunFor(Kelmaro::SlingWaitingForInput::WaitBeforeHint - 0.5);
    SetClock(CombatClockState::ShurikenFly);
    // Altogether twice the wait less half a second has now passed since the spin began. That is
    // beyond the moment at which the hint was due, so a timer that the throw had not stopped would
    // show it by now.
    RunFor(Kelmaro::SlingWaitingForInput::WaitBeforeHint);
    EXPECT_FLOAT_EQ(hint->alpha, 0);
    EXPECT_FALSE(hint->blocksRaycasts) << "the hint never stands in the way of a pull";
}

// The stage index doubles as the number of stages cleared: at index 2 the stages 0 and 1 are
// behind the player, which gives 2/5 and a fill of 0.4. The stage being played when the run is
// lost does not count. The chapter is the dungeon number plus one.
TEST_F(RunViewsTest, TheLostScreenSumsUpTheChapterAndTheStagesCleared) {
    LoadUi("[]", R"({"name": "Windows", "template": "Templates/Game/LevelWindows.json"})");
    PlaceAt(WriteDungeon({1, 1, 1, 1, 1}), 2, 2, 0);
    EnterState(GameState::Gameplay);
    RunFrames();
    // Entered from Gameplay, so the change carries Gameplay as its previous state, as at the end
    // of a real run.
    EnterState(GameState::GameOver);
    RunFrames();
    EXPECT_EQ(TextOf("Windows/End Screen/Lost/Summary/Chapter"), "CHAPTER 3");
    EXPECT_EQ(TextOf("Windows/End Screen/Lost/Summary/Stages"), "2/5");
    EXPECT_FLOAT_EQ(Find<Engine::Image>("Windows/End Screen/Lost/Summary/Bar/Fill")->fillAmount, 0.4f);
}

// Five marks meet a stage of three waves. At wave 1 the mark W0 is behind, W1 is current and W2 is
// still to come, while W3 and W4 have no wave and are hidden.
TEST_F(RunViewsTest, TheZoneBarMarksTheWavesOfTheStageAndHidesTheSpareMarks) {
    std::string widgets;
    std::string list;
    for (int i = 0; i < 5; ++i) {
        // Braces are doubled because the text goes through the formatter. Each mark gets two
        // materials and a dot of its own, so the checks below can tell which of them the bar has
        // chosen.
        widgets += fmt::format(R"({}{{"name": "W{}", "components": {{"RectTransform": {{}}, "Image": {{}},
            "LevelWidgetView": {{"backgroundSprite": ".", "currentIndicator": "./Dot",
            "activeMaterial": {{"type": "Material"}}, "inactiveMaterial": {{"type": "Material"}}}}}},
            "children": [{{"name": "Dot", "components": {{"RectTransform": {{}}, "Image": {{}}}}}}]}})",
                               i ? "," : "", i);
        list += fmt::format(R"({}"./W{}")", i ? "," : "", i);
    }
    LoadUi(fmt::format(
        R"([{{"name": "Bar", "components": {{"RectTransform": {{}}, "ZoneProgressBar": {{"stageWidgets": [{}]}},
        "StageLabel": {{"offset": 1}}, "Text": {{"text": ""}}}}, "children": [{}]}}])",
        list, widgets));
    // Stage 1 plus the label's offset of 1 gives the text 2. The marks go by the three waves of
    // this stage, not by the two of the stage before.
    PlaceAt(WriteDungeon({2, 3}), 0, 1, 1);
    RunFrames();
    EXPECT_EQ(TextOf("Bar"), "2") << "the stage label counts from its offset";
    using State = Kelmaro::LevelWidgetView::State;
    const State expected[] = {State::Previous, State::Current, State::Next};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(fmt::format("widget {}", i));
        const std::string path = fmt::format("Bar/W{}", i);
        EXPECT_EQ(IsShown(path), i < 3);
        // The list of expected states has three entries, so the hidden marks must not be looked up
        // in it.
        if (i < 3) {
            const Engine::Ref<Kelmaro::LevelWidgetView> widget = Find<Kelmaro::LevelWidgetView>(path);
            // Only a wave already behind takes the active material. The current one shares the
            // inactive material with those to come and is told apart by its dot alone.
            EXPECT_EQ(Find<Engine::Image>(path)->material,
                      expected[i] == State::Previous ? widget->activeMaterial : widget->inactiveMaterial);
            EXPECT_EQ(Find<Engine::Image>(path + "/Dot")->enabled(), expected[i] == State::Current);
        }
    }
}

TEST_F(RunViewsTest, TheMenuSwitchesFollowTheCompletedLevels) {
    // The progress stored for the next level counts the levels before it.
    Kelmaro::Common::IStorageService& storage =
        Engine::SceneContainer::Of("Core").Resolve<Kelmaro::Common::IStorageService>();
    // Stored before the objects are loaded, because they take their first reading from it. Four
    // completed levels are one short of the five that the switches ask for, and the label shows
    // the level after them, 4 + 1.
    storage.SetInt("kel.dungeon", 4);
    LoadUi(R"([{"name": "Unlock", "components": {"EnableOnLevelCompleted": {"level": 5}}},
               {"name": "Lock", "components": {"EnableOnLevelCompleted": {"level": 5, "disable": true}}},
               {"name": "Chapter", "components": {"RectTransform": {}, "Text": {"text": "Chapter {0}"},
                "CurrentDungeonLabel": {}}}])");
    EXPECT_FALSE(Find("Ui/Unlock")->activeSelf());
    EXPECT_TRUE(Find("Ui/Lock")->activeSelf());
    EXPECT_EQ(TextOf("Ui/Chapter"), "Chapter 5");

    // The threshold is inclusive: five completed levels are enough for level 5. Storing the number
    // does not move the switches by itself; they read it again after the menu has been entered.
    storage.SetInt("kel.dungeon", 5);
    EnterState(GameState::Gameplay);
    EnterState(GameState::MainMenu);
    RunFor(0.1); // they read the progress once the fixed step after the entry has stored it
    EXPECT_TRUE(Find("Ui/Unlock")->activeSelf()) << "shown once five levels are completed";
    EXPECT_FALSE(Find("Ui/Lock")->activeSelf());
    EXPECT_EQ(TextOf("Ui/Chapter"), "Chapter 6");
}

// With nothing to count, the switches give the same answer as for a completed level: the plain
// kind is active and the kind with disable set is not. Content in such a scene is therefore not
// locked away.
TEST_F(RunViewsTest, AMenuSwitchInAPlaceWithoutLevelsShowsUnlessItIsTheKindThatHides) {
    // The start-up scene's container knows the contexts and the settings, but no levels to count.
    LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Boot"}}},
                  {"name": "Bare Ui", "components": {"RectTransform": {}, "Canvas": {}}, "children": [
                    {"name": "Unlock", "components": {"EnableOnLevelCompleted": {"level": 5}}},
                    {"name": "Lock", "components": {"EnableOnLevelCompleted": {"level": 5, "disable": true}}}]}])",
              "Bare");
    RunFrames();
    EXPECT_TRUE(Find("Bare Ui/Unlock")->activeSelf());
    EXPECT_FALSE(Find("Bare Ui/Lock")->activeSelf());
    EnterState(GameState::Gameplay);
    RunFrames(2);
    EXPECT_TRUE(Find("Bare Ui/Unlock")->activeSelf()) << "a change of state checks again, with the same answer";
    EXPECT_FALSE(Find("Bare Ui/Lock")->activeSelf());
}

TEST_F(RunViewsTest, ResourceViewsShowOwnedAndGatheredAmounts) {
    MetaContext& meta = contexts().meta();
    // Owned and gathered amounts are both in place before the views are loaded, so the first
    // checks are about what a view shows on its own start, without any change to react to.
    meta.ReplaceStoredResources({{ResourceType::SoftCurrency, 120},
                                 {ResourceType::Key, 1},
                                 {ResourceType::HardCurrency, 7},
                                 {ResourceType::GameCurrency, 0}});
    meta.ReplaceRoundResources({{ResourceType::SoftCurrency, 0},
                                {ResourceType::Key, 0},
                                {ResourceType::HardCurrency, 0},
                                {ResourceType::GameCurrency, 0}});
    RunFrames();
    std::string slots;
    for (int i = 0; i < 3; ++i) {
        // The same text is used as the children of both indicators. Their paths begin with ./ and
        // so lead each one to its own copies of On and Off.
        slots += fmt::format(R"({}{{"name": "On{}"}}, {{"name": "Off{}"}})", i ? "," : "", i, i);
    }
    LoadUi(fmt::format(R"([
        {{"name": "Gems", "components": {{"RectTransform": {{}}, "Text": {{}}, "ResourceLabel": {{"resourceType": "HardCurrency"}}}}}},
        {{"name": "Keys", "components": {{"KeyIndicator": {{"keysOn": ["./On0", "./On1", "./On2"],
            "keysOff": ["./Off0", "./Off1", "./Off2"]}}}}, "children": [{}]}},
        {{"name": "Run Keys", "components": {{"KeyRoundIndicator": {{"keysOn": ["./On0", "./On1", "./On2"],
            "keysOff": ["./Off0", "./Off1", "./Off2"]}}}}, "children": [{}]}},
        {{"name": "Run Key Label", "components": {{"RectTransform": {{}}, "Text": {{"text": "-"}},
            "RoundResourceLabel": {{"resourceType": "Key"}}}}}},
        {{"name": "Round Coins", "components": {{"RectTransform": {{}}, "Text": {{}}, "RoundCoinsLabel": {{"iconToApped": "<coin>"}}}}}},
        {{"name": "Reward", "components": {{"RectTransform": {{}}, "Text": {{}}, "RewardCoinsLabel": {{}}}}}}])",
                       slots, slots));
    EXPECT_EQ(TextOf("Ui/Gems"), "7");
    // Counts the lit slots and checks on the way that each slot shows exactly one of its two
    // objects. A slot with both or neither would otherwise still give a believable count.
    const auto lit = [](std::string_view indicator) {
        int on = 0;
        for (int i = 0; i < 3; ++i) {
            const bool isOn = Find(fmt::format("Ui/{}/On{}", indicator, i))->activeSelf();
            EXPECT_NE(isOn, Find(fmt::format("Ui/{}/Off{}", indicator, i))->activeSelf()) << "one of each pair";
            on += isOn ? 1 : 0;
        }
        return on;
    };
    EXPECT_EQ(lit("Keys"), 1);
    EXPECT_EQ(lit("Run Keys"), 1) << "the owned key alone before the run gathers any";

    meta.storedResources().values[ResourceType::Key] = 2;
    // The line above edits the map inside the component; replacing the component with that same
    // map makes it a change that the views can react to.
    meta.ReplaceStoredResources(meta.storedResources().values);
    meta.ReplaceRoundResources({{ResourceType::SoftCurrency, 42},
                                {ResourceType::Key, 1},
                                {ResourceType::HardCurrency, 0},
                                {ResourceType::GameCurrency, 5}});
    RunFrames();
    // Two owned keys light two slots. The run's indicator adds the gathered one, 2 + 1 = 3, which
    // fills its row, while the key label shows the gathered key alone.
    EXPECT_EQ(lit("Keys"), 2);
    EXPECT_EQ(lit("Run Keys"), 3) << "owned and gathered keys together";
    EXPECT_EQ(TextOf("Ui/Run Key Label"), "1");
    EXPECT_EQ(TextOf("Ui/Reward"), "42");

    // State and result are both set before a frame runs, so the coin label finds them together. It
    // writes the gathered coins with its icon text behind them.
    EnterState(GameState::GameOver);
    meta.ReplaceGameResult(Kelmaro::GameResult::Success);
    RunFrames();
    EXPECT_EQ(TextOf("Ui/Round Coins"), "42<coin>");

    // The doubled reward leaves the run with its coins alone.
    meta.ReplaceRoundResources({{ResourceType::SoftCurrency, 84}});
    RunFrames();
    EXPECT_EQ(TextOf("Ui/Reward"), "84") << "the reward follows the doubling at once";
    EXPECT_EQ(TextOf("Ui/Round Coins"), "42<coin>") << "written on entering game over, and kept";
    EXPECT_EQ(TextOf("Ui/Run Key Label"), "1") << "keeps its text when the run holds no keys";
    EXPECT_EQ(lit("Run Keys"), 2) << "the owned keys alone";
}

TEST_F(RunViewsTest, TheTabBarOpensTheChosenTabsWindowAndClosesTheOthers) {
    std::string tabs;
    for (int i = 0; i < 3; ++i) {
        // The places come out as -300, 0 and 300, so tabs 200 wide do not overlap and a tap
        // belongs to one of them.
        tabs += fmt::format(R"({}{{"name": "Tab{}", "position": [{}, 200],
            "components": {{"RectTransform": {{"size": [200, 150]}}, "Image": {{}}, "Button": {{}},
                "TabMainMenu": {{"activeScale": [1.2, 1.2, 1], "enableOnActive": "./Glow"}}}},
            "children": [{{"name": "Glow"}}]}})",
                            i ? "," : "", i, -300 + 300 * i);
    }
    const std::string window =
        R"({"name": "Window%", "components": {"RectTransform": {}, "CanvasGroup": {}, "Window": {}}})";
    // Two windows for three tabs: the last tab has none on purpose. The name is put in by
    // replacing the % sign, so this JSON does not need its braces doubled.
    std::string windows;
    for (int i = 0; i < 2; ++i) {
        std::string one = window;
        one.replace(one.find('%'), 1, std::to_string(i));
        windows += (i ? "," : "") + one;
    }
    LoadUi(fmt::format(R"([{{"name": "Bar", "components": {{"RectTransform": {{"size": [1000, 400]}},
        "HorizontalLayoutGroup": {{}}, "TabsMainMenuBehaviour": {{"tabs": ["./Tab0", "./Tab1", "./Tab2"],
        "windows": ["../Window0", "../Window1"]}}}}, "children": [{}]}}, {}])",
                       tabs, windows));
    RunFor(0.3);
    const auto isOpen = [](int i) {
        return Find<Kelmaro::Common::GUI::Window>(fmt::format("Ui/Window{}", i))->IsActive();
    };
    // A tab is chosen when it shows both signs, a button that can no longer be pressed and an
    // active glow.
    const auto isChosen = [](int i) {
        return !Find<Engine::Button>(fmt::format("Ui/Bar/Tab{}", i))->interactable &&
               Find(fmt::format("Ui/Bar/Tab{}/Glow", i))->activeSelf();
    };
    EXPECT_TRUE(isChosen(1)) << "the menu opens on the second tab";
    EXPECT_FALSE(isChosen(0));
    EXPECT_TRUE(isOpen(1));
    EXPECT_FALSE(isOpen(0));
    EXPECT_FLOAT_EQ(Find("Ui/Bar/Tab1")->transform()->localScale().x, 1.2f);

    TapOn("Ui/Bar/Tab0");
    // The pause gives the windows and the scaling time to finish; the checks are about the state
    // they settle in.
    RunFor(0.3);
    EXPECT_TRUE(isChosen(0));
    EXPECT_FALSE(isChosen(1));
    EXPECT_TRUE(isOpen(0));
    EXPECT_FALSE(isOpen(1));
    EXPECT_FLOAT_EQ(Find("Ui/Bar/Tab1")->transform()->localScale().x, 1);

    TapOn("Ui/Bar/Tab2");
    RunFor(0.3);
    EXPECT_TRUE(isChosen(2)) << "a tab without a window still switches its look";
    // Tab 2 has no window to open, but choosing it must still close the one that was open.
    EXPECT_FALSE(isOpen(0));
    EXPECT_FALSE(isOpen(1));
}

// Each layer keeps its own start. Half of the ten seconds moves both by -5, which takes Far from 0
// to -5 and Near from 3 to -2, and the height is left alone.
TEST_F(RunViewsTest, TheBackdropScrollsWhileTheCharacterRunsAndGoesBackToItsStartAfter) {
    LoadUi("[]", R"({"name": "Backdrop", "components": {"BackgroundView": {"_backgrounds": ["./Far", "./Near"],
        "MoveDuration": 10}}, "children": [{"name": "Far"}, {"name": "Near", "position": [3, 1]}]})");
    const auto x = [](std::string_view path) { return Find(path)->transform()->localPosition().x; };
    EnterState(GameState::Gameplay);
    // Set and replaced without a frame between, so that the run begins with EnemyKilledCheck as
    // its previous state.
    SetClock(CombatClockState::EnemyKilledCheck);
    SetClock(CombatClockState::PlayerRun);
    RunFor(5);
    EXPECT_NEAR(x("Backdrop/Far"), -5, 0.1f) << "ten units in ten seconds, evenly";
    EXPECT_NEAR(x("Backdrop/Near"), -2, 0.1f);
    EXPECT_FLOAT_EQ(Find("Backdrop/Near")->transform()->localPosition().y, 1);

    // The player's turn, which would end at once without an enemy, is not part of this test.
    for (const auto& member : Engine::SceneContainer::Of("Core").Resolve<Kelmaro::VariableStepSystems>().members()) {
        // The cast gives null for a member of another type, so the player's system alone stops
        // reacting and the others go on as usual.
        if (auto* playerSystem = dynamic_cast<Kelmaro::PlayerSystem*>(member.get())) {
            playerSystem->DeactivateReactiveSystems();
        }
    }
    SetClock(CombatClockState::PlayerAttack);
    // The layers must still be at -5 after this second, so the rewind delay has to be longer than
    // it. The further wait below then carries the time past the delay.
    RunFor(1);
    EXPECT_NEAR(x("Backdrop/Far"), -5, 0.1f) << "it stops when the run ends";
    RunFor(Kelmaro::BackgroundView::RewindDelay);
    EXPECT_FLOAT_EQ(x("Backdrop/Far"), 0) << "and goes back to its start a little later";
    EXPECT_FLOAT_EQ(x("Backdrop/Near"), 3);
}

// The label follows two things: the clock says whether the way is still going on, and a change of
// game state hides it whatever the clock says.
TEST_F(RunViewsTest, TheJourneyLabelShowsOnTheWayAndLeavesShortlyAfterTheBoardTurnBegins) {
    LoadUi(R"([{"name": "Journey", "components": {"RectTransform": {}, "JourneyInProgressLabel": {}}}])");
    EXPECT_FALSE(IsShown("Ui/Journey"));
    // Set before gameplay is entered, so no change of the clock follows the entry and the label
    // has to read the state that is already there.
    SetClock(CombatClockState::PlayerRun);
    EnterState(GameState::Gameplay);
    RunFrames();
    EXPECT_TRUE(IsShown("Ui/Journey")) << "the clock's state on entering gameplay applies at once";
    SetClock(CombatClockState::ShurikenSpin);
    // A few frames only, to show that the label stays for a moment instead of vanishing with the
    // change of turn.
    RunFrames();
    EXPECT_TRUE(IsShown("Ui/Journey"));
    RunFor(Kelmaro::JourneyInProgressLabel::HideDelay + 0.1);
    EXPECT_FALSE(IsShown("Ui/Journey"));
    SetClock(CombatClockState::EnemyAttack);
    RunFrames();
    EXPECT_TRUE(IsShown("Ui/Journey"));
    EnterState(GameState::GameOver);
    RunFrames();
    EXPECT_FALSE(IsShown("Ui/Journey")) << "any change of game state hides it";
}

TEST_F(RunViewsTest, TheDungeonBackdropFollowsTheDungeonBeingPlayed) {
    // Written by hand, as WriteDungeon has no place for a background. The stage path is the name
    // that the first WriteDungeon call of a test with one stage produces, so another call placed
    // before it would break the link.
    std::ofstream(content.path() / "Config/PondLevel.json")
        << R"({"type": "DungeonConfig", "Background": "Art/Backgrounds/PondFar.svg", "stages": ["Config/Stage0Of1.json"]})";
    WriteDungeon({1});
    LoadUi("[]",
           R"({"name": "Dungeon Backdrop", "components": {"SpriteRenderer": {}, "DungeonBackgroundSpriteSync": {}}})");
    const Engine::Ref<Kelmaro::DungeonConfig> pond =
        Engine::Resources::Load<Kelmaro::DungeonConfig>("Config/PondLevel.json");
    contexts().meta().ReplaceCurrentDungeon(0, pond);
    RunFrames();
    // Checked first, because a background that failed to load could otherwise match a renderer
    // that has no sprite either.
    ASSERT_TRUE(pond->Background);
    EXPECT_EQ(Find<Engine::SpriteRenderer>("Dungeon Backdrop")->sprite, pond->Background);
}

// The two buttons and the chest stand apart, so each tap reaches one button and the wobble is seen
// on an object that was not tapped.
TEST_F(RunViewsTest, ClickFeedbackWobblesItsTargetAndReplaysItsAnimation) {
    LoadUi(R"([{"name": "Shaker", "components": {"RectTransform": {"size": [300, 200]}, "Button": {},
                 "ShakeTargetTransformOnClick": {"targetTransform": "../Chest"}}, "position": [-300, 0]},
               {"name": "Chest", "components": {"RectTransform": {"size": [100, 100]}}, "position": [0, 500]},
               {"name": "Pulser", "components": {"RectTransform": {"size": [300, 200]}, "Button": {},
                 "TweenAnimation": {"kind": "PunchScale", "value": 0.2, "duration": 0.5, "autoPlay": false},
                 "PlayTweenOnButtonClick": {"animation": "."}}, "position": [300, 0]}])");
    // The size of the tilt counts, not its direction, since a wobble swings to both sides.
    const auto tilt = [] { return std::abs(Find("Ui/Chest")->transform()->localRotation().z); };
    const auto pulse = [] { return Find<Engine::TweenAnimation>("Ui/Pulser"); };
    // Either answer will do, as the frames spent on loading may already have used up the half
    // second that the animation lasts.
    EXPECT_TRUE(pulse()->IsPlaying() || pulse()->IsComplete()) << "the animation plays when it first shows";
    RunFor(1);
    EXPECT_FALSE(pulse()->IsPlaying());
    EXPECT_FLOAT_EQ(tilt(), 0) << "nothing wobbles before a click";

    TapOn("Ui/Shaker");
    RunFor(0.1);
    EXPECT_GT(tilt(), 0.01f) << "a click wobbles the target";
    TapOn("Ui/Shaker");
    RunFor(0.1);
    EXPECT_GT(tilt(), 0.01f) << "a click while it wobbles starts it again";
    RunFor(1.2);
    EXPECT_NEAR(tilt(), 0, 1e-3f) << "and it comes to rest";

    TapOn("Ui/Pulser");
    RunFrames();
    EXPECT_TRUE(pulse()->IsPlaying()) << "each click replays the animation";
}

// Two slots with one off object between them must stop the load, rather than leave the second slot
// half set up.
TEST_F(RunViewsTest, AKeyIndicatorWithoutAnOffObjectForEverySlotIsRefusedAtLoad) {
    try {
        LoadUi(R"([{"name": "Keys", "components": {"KeyIndicator": {"keysOn": ["./A", "./B"], "keysOff": ["./A"]}},
                   "children": [{"name": "A"}, {"name": "B"}]}])");
        FAIL() << "the scene loaded";
    } catch (const Engine::Error& error) {
        // The message has to name the field and the scene file, so that whoever edits the content
        // can find the place.
        EXPECT_THAT(error.what(), testing::HasSubstr("keysOff"));
        EXPECT_THAT(error.what(), testing::HasSubstr("Scenes/Test.json"));
    }
    TakeErrors();
}

// Only SoftCurrency counts as coins here. Nine GameCurrency do not start a flight, and a run
// without a coin entry is treated like one with zero.
TEST_F(RunViewsTest, TheCoinFlightButtonFliesCoinsOnlyOnceTheRunHasSome) {
    LoadUi(R"([{"name": "Flight Button", "components": {"RectTransform": {"size": [300, 200]}, "Button": {},
                 "MoveParticlesByMagnetButton": {"particles": "#Flight"}}}])",
           R"({"name": "Flight", "components": {
                 "ParticleSystem": {"duration": 1, "playOnAwake": false, "maxParticles": 100, "startLifetime": 5,
                   "emission": {"bursts": [{"time": 0, "count": 0}]}},
                 "MoveParticlesByMagnet": {"_particleSystem": ".", "_duration": 5}}})");
    const Engine::Ref<Engine::ParticleSystem> flight = Find<Engine::ParticleSystem>("Flight");
    struct Row {
        const char* what;
        std::map<ResourceType, int> run;
        int particles;
    };
    const Row rows[] = {
        {"no coins gathered", {{ResourceType::SoftCurrency, 0}, {ResourceType::GameCurrency, 9}}, 0},
        {"no coin entry at all", {{ResourceType::Key, 1}}, 0},
        {"coins gathered", {{ResourceType::SoftCurrency, 3}}, Kelmaro::MoveParticlesByMagnetButton::FlightCount},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        contexts().meta().ReplaceRoundResources(row.run);
        // The burst size is set back before each tap, so the value read afterwards comes from this
        // row's click and not from an earlier one.
        flight->emission.bursts[0].count = 0;
        TapOn("Ui/Flight Button");
        EXPECT_EQ(flight->emission.bursts[0].count, row.particles) << "the size of the burst that the click played";
        EXPECT_EQ(flight->isEmitting() || flight->particleCount() > 0, row.particles > 0);
        // Six seconds outlast the particles' lifetime of five, so no coin from one row is still in
        // the air during another.
        RunFor(6);
    }
}

} // namespace
