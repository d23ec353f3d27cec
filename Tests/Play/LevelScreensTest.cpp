/*
 * Boots the shipped game on a 1080 by 1920 screen, brings it by hand to a chosen point of a run,
 * and checks what is drawn by reading pixel colours. SetUp writes a small dungeon into the content
 * copy, loads the display and the windows over a backdrop, and fills in the progress and the
 * resources. The one test then walks a single session through display, pause, revive, lost and
 * won, so each step starts from the state the step before left. Pictures are checked by colour,
 * and what colour can't tell is asked of the scene objects.
 */
#include "Tests/Play/PictureTest.h"

#include "Engine/Content/Resources.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Offers/Components/OfferComponent.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <fmt/core.h>

#include <fstream>

using Kelmaro::GameResult;
using Kelmaro::GameState;
using Kelmaro::GameSubState;
using Kelmaro::ResourceType;

namespace {

/// The run's display and the level's windows drawn for real over a plain backdrop. With PLONKY_SCREENSHOTS set to a
/// folder, the pictures are also saved there, for people to look at.
class LevelScreensTest : public PictureTest<> {
protected:
    // The 1080 and 1920 are repeated in the name Capture gives each picture, so the two have to
    // change together.
    Engine::ScreenInfo pictureScreen() const override { return {1080, 1920, 400}; }

    void SetUp() override {
        // The copy has to be in place before the base class boots the game, because the two
        // configs below are written into that same content folder.
        UseCopyOfShippedContent();
        PictureTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        ASSERT_TRUE(RunUntilLoadingScreenGone());
        _gameState = &Engine::SceneContainer::Of("Core").Resolve<Kelmaro::GameStateService>();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything loads it. Three waves let one be cleared, one be fought and
        // one still be ahead.
        std::ofstream(content.path() / "Config/ShotStage.json")
            << R"({"type": "DungeonStageConfig", "waves": [{"content": [{"enemy": "Templates/Enemies/Default.json"}]},
                  {"content": [{"enemy": "Templates/Enemies/Default.json"}]},
                  {"content": [{"enemy": "Templates/Enemies/Default.json"}]}]})";
        std::ofstream(content.path() / "Config/ShotDungeon.json")
            << R"({"type": "DungeonConfig", "stages": ["Config/ShotStage.json", "Config/ShotStage.json",
                  "Config/ShotStage.json", "Config/ShotStage.json"]})";
        // Neither backdrop colour can pass for yellow: #7cc6f2 has a red of about 0.49 and #3f8f6b
        // of about 0.25, both under the 0.7 that IsYellow asks for. Yellow found later therefore
        // comes from the interface.
        LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
            {"name": "Backdrop", "components": {"RectTransform": {}, "Canvas": {"sortingOrder": 5}},
             "children": [{"name": "Fight", "components": {"RectTransform": {"stretch": 0}, "Image": {"color": "#7cc6f2"}}},
                          {"name": "Board", "components": {"RectTransform": {"anchor": [0.5, 0], "pivot": [0.5, 0],
                           "size": [1080, 1260]}, "Image": {"color": "#3f8f6b"}}}]},
            {"name": "Hud", "template": "Templates/Game/RunHud.json"},
            {"name": "Windows", "template": "Templates/Game/LevelWindows.json"}])");

        const Engine::Ref<Kelmaro::DungeonConfig> dungeon =
            Engine::Resources::Load<Kelmaro::DungeonConfig>("Config/ShotDungeon.json");
        MetaContext& meta = contexts().meta();
        // Indices count from zero while the labels count from one: stage 1 of this dungeon is the
        // one the pause overlay shows as "2".
        meta.ReplaceCurrentDungeon(1, dungeon);
        meta.ReplaceCurrentStage(1, dungeon->stages[1]);
        // The reference points at the wave inside the stage's own list, not at a copy of it.
        meta.ReplaceCurrentWave(1, Engine::Ref<DungeonWaveConfig>(&dungeon->stages[1]->waves[1]));
        _gameState->SetState(GameState::Gameplay);
        RunFrames(2);
        // Only the key entry is changed, so the other stored amounts stay as the game booted with
        // them. The round holds no keys, so the two lit key slots come from here.
        meta.storedResources().values[ResourceType::Key] = 2;
        meta.ReplaceStoredResources(meta.storedResources().values);
        meta.ReplaceRoundResources({{ResourceType::SoftCurrency, 35},
                                    {ResourceType::Key, 0},
                                    {ResourceType::HardCurrency, 0},
                                    {ResourceType::GameCurrency, 120}});
        contexts().game().ReplaceCombatClock(Kelmaro::CombatClockState::PlayerAttack,
                                             Kelmaro::CombatClockState::PlayerRun);
        RunFor(0.5);
    }

    static std::unique_ptr<Engine::Bitmap> Capture(std::string_view screen) {
        return PictureTest::Capture(fmt::format("{}-1080x1920", screen));
    }

    /// The colour drawn in that piece of the interface, half way up and at that fraction of its width: a button's face
    /// lies beside the label in its middle, and beside any icon on its left.
    static Engine::Color ColourAt(const Engine::Bitmap& picture, std::string_view path, float across = 0.12f) {
        // The local rectangle is turned into a world point and used directly as a pixel position,
        // so one world unit has to equal one picture pixel. With a local x of -200 and a width of
        // 400, the default 0.12 reads at x = -152.
        const Engine::Ref<Engine::RectTransform> rect = Find(path)->transform().As<Engine::RectTransform>();
        const Engine::Rect local = rect->rect();
        const Engine::Vector3 point = rect->TransformPoint({local.x + local.width * across, local.center().y, 0});
        return picture.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    /// How many pixels of that piece of the interface are drawn yellow.
    static int YellowPixels(const Engine::Bitmap& picture, std::string_view path) {
        const Engine::Ref<Engine::RectTransform> rect = Find(path)->transform().As<Engine::RectTransform>();
        const Engine::Rect local = rect->rect();
        const Engine::Vector3 low = rect->TransformPoint({local.x, local.y, 0});
        const Engine::Vector3 high = rect->TransformPoint({local.x + local.width, local.y + local.height, 0});
        int yellow = 0;
        // The vertical corners are sorted, so the count works whichever of them comes out lower in
        // the picture. The upper bounds are left out: corners at 10 and 50 both ways cover 40 by
        // 40, or 1600 pixels. An empty rectangle gives 0.
        for (int y = static_cast<int>(std::min(low.y, high.y)); y < static_cast<int>(std::max(low.y, high.y)); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                yellow += IsYellow(picture.GetPixel(x, y)) ? 1 : 0;
            }
        }
        return yellow;
    }

    // Green must also stand clear of red, which keeps white out: 1 is not more than 1 + 0.2.
    // IsYellow keeps white out by its limit on blue.
    static bool IsGreen(Engine::Color colour) { return colour.g > 0.55f && colour.g > colour.r + 0.2f; }
    static bool IsYellow(Engine::Color colour) { return colour.r > 0.7f && colour.g > 0.6f && colour.b < 0.4f; }

    static Contexts& contexts() { return Contexts::sharedInstance(); }

    Kelmaro::GameStateService* _gameState = nullptr;
};

TEST_F(LevelScreensTest, TheRunDisplayTheReviveOfferAndBothEndScreensAreDrawn) {
    const std::unique_ptr<Engine::Bitmap> hud = Capture("RunHud");
    EXPECT_TRUE(IsYellow(ColourAt(*hud, "Hud/Top Band/Stage Progress/Current Stage"))) << "the stage being played";
    // Slots count from zero, so two keys light slots 0 and 1 and leave slot 2 dark.
    EXPECT_GT(YellowPixels(*hud, "Hud/Top Band/Keys/Slot 1"), 100) << "two keys owned";
    EXPECT_EQ(YellowPixels(*hud, "Hud/Top Band/Keys/Slot 2"), 0) << "of three";

    // The pause shows where the run stands: the second stage, its first wave cleared and its second being fought.
    Engine::Ref<Engine::RectTransform> pause =
        Find("Hud/Top Band/Pause Button")->transform().As<Engine::RectTransform>();
    Tap(Engine::Vector2(pause->worldCenter()));
    RunFor(0.5);
    const std::unique_ptr<Engine::Bitmap> paused = Capture("PauseOverlay");
    EXPECT_EQ(Find<Engine::Text>("Pause Overlay/Stage Summary/Number")->text(), "2");
    EXPECT_TRUE(IsYellow(ColourAt(*paused, "Pause Overlay/Stage Summary/Waves/Wave 0", 0.5f))) << "cleared";
    EXPECT_FALSE(IsYellow(ColourAt(*paused, "Pause Overlay/Stage Summary/Waves/Wave 1", 0.2f))) << "being fought";
    EXPECT_TRUE(Find<Engine::Image>("Pause Overlay/Stage Summary/Waves/Wave 1/Marker")->enabled());
    EXPECT_FALSE(Find<Engine::Image>("Pause Overlay/Stage Summary/Waves/Wave 0/Marker")->enabled());
    EXPECT_FALSE(Find("Pause Overlay/Stage Summary/Waves/Wave 3")->activeSelf()) << "the stage has three waves";
    // The same button is tapped again to leave the pause before the revive is set up.
    Tap(Engine::Vector2(pause->worldCenter()));
    RunFor(0.5);

    // The main state stays at Gameplay here; only the sub state and the result bring up the
    // revive.
    _gameState->SetSubState(GameSubState::Revive);
    _gameState->SetGameResult(GameResult::Failure);
    RunFor(0.5);
    const std::unique_ptr<Engine::Bitmap> revive = Capture("ReviveWindow");
    // This button is read near its right end, clear of the label in the middle and an icon on the
    // left.
    EXPECT_TRUE(IsGreen(ColourAt(*revive, "Windows/Revive Window/Content/Panel/Revive Button", 0.92f)));

    // The failure set for the revive still stands, so the state alone has to change to reach the
    // lost screen.
    _gameState->SetState(GameState::GameOver);
    RunFor(0.5);
    const std::unique_ptr<Engine::Bitmap> lost = Capture("LostScreen");
    EXPECT_TRUE(IsGreen(ColourAt(*lost, "Windows/End Screen/Lost/Collect Button")));
    EXPECT_FALSE(IsGreen(ColourAt(*lost, "Windows/Revive Window/Content/Panel/Revive Button", 0.92f)))
        << "the revive offer is gone once the level is lost";

    // Going back to Gameplay makes the next GameOver a real change of state, so a second end
    // screen can open in the same session.
    _gameState->SetState(GameState::Gameplay);
    RunFrames(2);
    contexts().meta().ReplaceRoundResources({{ResourceType::SoftCurrency, 35}});
    _gameState->SetState(GameState::GameOver);
    _gameState->SetGameResult(GameResult::Success);
    RunFor(0.5);
    const std::unique_ptr<Engine::Bitmap> won = Capture("WonScreen");
    EXPECT_TRUE(IsGreen(ColourAt(*won, "Windows/End Screen/Won/Collect Button")));
    EXPECT_TRUE(IsYellow(ColourAt(*won, "Windows/End Screen/Won/Double Button", 0.92f)));
    EXPECT_FALSE(Find("Windows/End Screen/Won/Offers/Chest Room")->activeInHierarchy()) << "no offer";

    // The offer arrives while the won screen is already open, so this also shows that the screen
    // takes it up without being opened again.
    contexts().meta().ReplaceOffer(Kelmaro::OfferType::ChestRoom, 0);
    RunFor(0.5);
    const std::unique_ptr<Engine::Bitmap> chest = Capture("WonScreenChestRoom");
    EXPECT_TRUE(Find("Windows/End Screen/Won/Offers/Chest Room")->activeInHierarchy());
    EXPECT_GT(YellowPixels(*chest, "Windows/End Screen/Won/Offers/Chest Room/Icon"), 100) << "the chest";
}

} // namespace
