/*
 * Checks the curtain of TransitionEffectView on drawn pixels as well as on its state, over a menu
 * whose button shows whether taps get through. SetUp copies the curtain's template, shader and
 * picture into the test's content folder, which has to happen before Load builds a scene that
 * names the template by its path. The tests then start the show with FadeIn and FadeOut, let it
 * play for some time or frames, and read the material, the canvas group and the captured screen.
 */
#include "_KelmaroCommon/Scripts/Transitions/TransitionEffectView.h"
#include "Engine/Host/OffscreenHost.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Tests/Engine/Rendering/DriverLeaks.h"
#include "Tests/Support/EngineTest.h"
#include "_Game/Launch/LaunchOptions.h"
#include "_KelmaroCommon/Scripts/CommonTypes.h"

using namespace Engine;
using Kelmaro::TransitionEffectView;

namespace {

// Resolved at compile time from the view's own constant, so the tests read the same shader
// parameter as the view if its name changes.
constexpr int TransitionId = Shader::PropertyToID(TransitionEffectView::TransitionParameter);

// The colours of the scene below, and of the curtain's art.
constexpr Color Background{1, 0, 0, 1};
constexpr Color ButtonBlue{0, 0, 1, 1};
// The green values of Ink and PictureEdge, about 0.11 and 0.56, lie much further apart than the
// 0.05 that IsNear allows, so the one can't pass for the other.
constexpr Color Ink{0x23 / 255.0f, 0x1b / 255.0f, 0x3b / 255.0f, 1};
constexpr Color PictureEdge{0x2f / 255.0f, 0x8f / 255.0f, 0x6a / 255.0f, 1};

/// The shipped curtain over a menu with one button, drawn offscreen on a small portrait screen.
class TransitionEffectViewTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { Kelmaro::Common::RegisterCommonTypes(types); }

    // An offscreen host replaces the default one so that CaptureScreen has a picture to read. Its
    // screen size is set before the host is handed over, because the pixel positions below are
    // worked out from the same Width and Height.
    std::unique_ptr<HeadlessHost> MakeHost() override {
        UseFewRenderingThreads();
        auto made = std::make_unique<OffscreenHost>(data.path(), seed);
        made->screenInfo = {Width, Height, 400};
        return made;
    }

    // The real files are used, so a change to the shipped template, shader or picture shows up in
    // these tests. copy_file doesn't make the folders of its target, so they are created first,
    // and it throws when a source is missing.
    void SetUp() override {
        const std::filesystem::path shipped = Kelmaro::LaunchOptions().contentFolder;
        for (const char* file :
             {"Templates/Ui/TransitionCurtain.json", "Shaders/Transition.glsl", "Art/Effects/Curtain.svg"}) {
            std::filesystem::create_directories((content.path() / file).parent_path());
            std::filesystem::copy_file(shipped / file, content.path() / file);
        }
        EngineTest::SetUp();
        KeepGraphicsDriversLoaded();
    }

    /// The curtains take these settings beside the template's.
    void Load(std::string_view curtainSettings = "{}", int curtains = 1) {
        std::string objects = R"([{"name": "Wiring", "components": {"SceneContainer": {}}},
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": {"Camera": {"backgroundColor": "#ff0000"}}},
            {"name": "Menu", "components": {"RectTransform": {}, "Canvas": {}, "GraphicRaycaster": {}},
             "children": [{"name": "Play", "components": {"RectTransform": {"size": [400, 400]},
                                                         "Image": {"color": "#0000ff"}, "Button": {}}}]})";
        // Each pass appends one object, numbered from 0, to the list that is closed only in the
        // LoadScene call. Doubled braces come out of fmt as single ones, while the plain pairs
        // take the index and the settings.
        for (int i = 0; i < curtains; ++i) {
            objects += fmt::format(R"(, {{"name": "Curtain{}", "template": "Templates/Ui/TransitionCurtain.json",
                "components": {{"TransitionEffectView": {}}}}})",
                                   i, curtainSettings);
        }
        LoadScene(objects + "]");
        view = Find<TransitionEffectView>("Curtain0");
        Find<Button>("Menu/Play")->onClick.Add(view.get(), [this] { ++clicks; });
        RunFrames();
    }

    float transition() const { return view->material()->GetFloat(TransitionId); }
    float alpha() const { return view->globalCanvas->alpha; }
    bool blocks() const { return view->globalCanvas->blocksRaycasts; }
    /// Whether a tap in the middle reaches the button below.
    bool TapReachesTheButton() {
        // Clicks add up over a whole test, so only a rise during this tap counts.
        const int before = clicks;
        Tap({Width / 2.0f, Height / 2.0f});
        return clicks > before;
    }

    static std::unique_ptr<Bitmap> Capture() {
        auto picture = std::make_unique<Bitmap>();
        Graphics::CaptureScreen(*picture);
        return picture;
    }
    // A channel may be off by less than 0.05, which is at most 12 steps of 255. Alpha is not
    // compared.
    static bool IsNear(Color actual, Color expected) {
        return std::abs(actual.r - expected.r) < 0.05f && std::abs(actual.g - expected.g) < 0.05f &&
               std::abs(actual.b - expected.b) < 0.05f;
    }

    // A ninth of the width and a sixteenth of the height are both 24 pixels. Middle is {108, 180},
    // half way into the fifth column and the eighth row of such cells, and BetweenSpots is {48,
    // 48}, on a line between cells in both directions. Another screen size needs these points
    // worked out again.
    static constexpr int Width = 216;
    static constexpr int Height = 384;
    // The middle of the spot nearest the screen's middle, the screen's corners, and a point where four spots meet.
    static constexpr std::array<int, 2> Middle{Width / 2, Height * 15 / 32};
    // Each point lies two pixels in from its edges: the last column is 215 and the last row 383,
    // which gives 213 and 381.
    static constexpr std::array<std::array<int, 2>, 4> Corners{
        {{2, 2}, {Width - 3, 2}, {2, Height - 3}, {Width - 3, Height - 3}}};
    static constexpr std::array<int, 2> BetweenSpots{Width * 2 / 9, Height * 2 / 16};

    Ref<TransitionEffectView> view;
    int clicks = 0;
};

TEST_F(TransitionEffectViewTest, TheCurtainClosesOverTheScreenAndOpensAgain) {
    Load();
    const auto colourAt = [](const Bitmap& picture, std::array<int, 2> point) {
        return picture.GetPixel(point[0], point[1]);
    };
    auto picture = Capture();
    EXPECT_TRUE(IsNear(colourAt(*picture, Middle), ButtonBlue)) << "hidden, it shows the menu";
    EXPECT_TRUE(IsNear(colourAt(*picture, Corners[0]), Background));
    EXPECT_TRUE(TapReachesTheButton());

    view->FadeIn();
    // The frame that reaches 0.5 may land beyond it. The assertion after it bounds the overshoot,
    // since nearer to 1 the ink would cover the corners that are expected to be clear.
    ASSERT_TRUE(RunUntil([&] { return transition() >= 0.5f; }, 1));
    ASSERT_LT(transition(), 0.75f);
    picture = Capture();
    EXPECT_TRUE(IsNear(colourAt(*picture, Middle), Ink)) << "half way, the ink covers the middle";
    for (const auto& corner : Corners) {
        EXPECT_TRUE(IsNear(colourAt(*picture, corner), PictureEdge)) << "but not yet the corners of the picture";
    }

    RunFor(1);
    EXPECT_FLOAT_EQ(transition(), 1);
    picture = Capture();
    // The point where four spots meet is the furthest from their middles, so spots too small to
    // overlap would leave a gap there.
    for (const auto& point : {Middle, BetweenSpots, Corners[0], Corners[1], Corners[2], Corners[3]}) {
        EXPECT_TRUE(IsNear(colourAt(*picture, point), Ink)) << "closed, the ink covers everything";
    }
    EXPECT_FALSE(TapReachesTheButton()) << "and the curtain stops the pointer";

    view->FadeOut();
    RunFor(1);
    picture = Capture();
    EXPECT_TRUE(IsNear(colourAt(*picture, Middle), ButtonBlue)) << "open again";
    EXPECT_TRUE(IsNear(colourAt(*picture, Corners[3]), Background));
    EXPECT_FLOAT_EQ(transition(), 0);
    EXPECT_FALSE(blocks());
    EXPECT_TRUE(TapReachesTheButton());
}

TEST_F(TransitionEffectViewTest, ItStaysUpForTheMinimumTimeOfGameTimeBeforeItOpens) {
    Load();
    // Both times are seconds after FadeIn: askAfter is when FadeOut is called and stillUpAt when
    // the first check is made. opensLater tells whether the curtain should open while the time
    // scale of its case holds.
    const struct {
        std::string what;
        float timeScale;
        double askAfter;
        double stillUpAt;
        bool opensLater;
    } cases[] = {
        {"asked to open after 0.1 s, it stays until 0.25 s have passed", 1, 0.1, 0.23, true},
        {"asked once the minimum time has passed, it opens at once", 1, 0.5, 0.5, true},
        // The show plays on real time, but the time it has been up is counted in game time.
        {"with the game stopped, it never opens by itself", 0, 0.1, 3, false},
    };
    for (const auto& show : cases) {
        SCOPED_TRACE(show.what);
        Time::timeScale(show.timeScale);
        view->FadeIn();
        RunFor(show.askAfter);
        view->FadeOut();
        RunFor(show.stillUpAt - show.askAfter);
        // In the first case 0.1 < 0.23, so the curtain is still held up, and 0.05 s later, at 0.28
        // s, the minimum of 0.25 s is over. In the second case both times are 0.5, so isPlaying
        // has to be false right after FadeOut: it turns false when the opening begins, not when
        // the curtain is gone.
        EXPECT_EQ(view->isPlaying(), show.askAfter < show.stillUpAt || !show.opensLater);
        RunFor(0.05);
        EXPECT_EQ(view->isPlaying(), !show.opensLater) << "and it opens as soon as the minimum time is up";
        RunFor(1);
        EXPECT_EQ(view->isPlaying(), !show.opensLater);
        EXPECT_EQ(alpha(), show.opensLater ? 0 : 1) << "the show itself plays on real time";
        EXPECT_EQ(blocks(), !show.opensLater);
        // One view serves the three cases, so each has to end with the curtain hidden before the
        // next FadeIn.
        Time::timeScale(1);
        RunFor(1);
        EXPECT_EQ(alpha(), 0) << "once the game goes on, the close that was asked for follows";
    }
}

TEST_F(TransitionEffectViewTest, ShowingItWhileItOpensStartsTheShowAgain) {
    Load();
    view->FadeIn();
    RunFor(1);
    view->FadeOut();
    // Six frames are enough to begin the way back but not to finish it, which the two assertions
    // confirm before the second FadeIn.
    RunFrames(6);
    ASSERT_LT(transition(), 1) << "it is on its way back";
    ASSERT_GT(alpha(), 0);

    view->FadeIn();
    // No frame runs between FadeIn and these checks, so the call itself has to reset the material
    // and the scale.
    EXPECT_EQ(transition(), 0) << "from the start of the show";
    EXPECT_EQ(view->globalRectTransform->localScale(), Vector3(8));
    EXPECT_TRUE(view->isPlaying());
    RunFor(1);
    EXPECT_EQ(transition(), 1);
    EXPECT_EQ(alpha(), 1);
    EXPECT_TRUE(blocks());
}

TEST_F(TransitionEffectViewTest, EachCurtainStartsAsItsSettingsSayWithAMaterialOfItsOwn) {
    // With this setting the curtains are still closed when Load returns, whereas with the default
    // settings the menu is visible by then.
    Load(R"({"disableResetOnStart": true})", 2);
    const Ref<TransitionEffectView> other = Find<TransitionEffectView>("Curtain1");
    for (const Ref<TransitionEffectView>& curtain : {view, other}) {
        EXPECT_EQ(curtain->material()->GetFloat(TransitionId), 1) << "it starts closed";
        EXPECT_EQ(curtain->globalCanvas->alpha, 1);
        EXPECT_TRUE(curtain->globalCanvas->blocksRaycasts);
    }
    // The progress of the show is stored in the material, so two curtains sharing one would move
    // together.
    EXPECT_NE(view->material(), other->material());
    EXPECT_FALSE(TapReachesTheButton());

    // The close that injection asked for opens it once it has been up for the minimum time.
    RunFor(1);
    EXPECT_EQ(view->material()->GetFloat(TransitionId), 0);
    EXPECT_EQ(view->globalCanvas->alpha, 0);
    EXPECT_EQ(view->globalRectTransform->localScale(), Vector3(8)) << "back where the show starts";
    EXPECT_NEAR(AngleZ(view->globalRectTransform->localRotation()), 80, 0.01);
    EXPECT_TRUE(TapReachesTheButton());

    // This curtain is fully closed before the other starts its show, so a drop below 1 here could
    // only come from the other one.
    view->FadeIn();
    RunFor(1);
    EXPECT_EQ(transition(), 1);
    other->FadeIn();
    RunFrames(3);
    EXPECT_LT(other->material()->GetFloat(TransitionId), 1) << "a curtain's show moves its own material only";
    EXPECT_EQ(transition(), 1);
}

TEST_F(TransitionEffectViewTest, ALoadingTaskKeepsItUpUntilItEndsAndAFailedOneLeavesItUp) {
    Load();
    // The failing pass comes second because it leaves the curtain up, while the first one ends
    // with it hidden again, ready for another show.
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed" : "done");
        AsyncOperation loading;
        bool ended = false;
        // The lambda captures nothing, because a coroutine's captures live in the closure, and
        // this closure is gone at the end of the statement. Parameters are kept in the coroutine's
        // frame instead. The flag is passed by reference and has to outlive the routine, which
        // ends during the RunFor after Complete or Fail.
        StartRoutine(*view, [](TransitionEffectView& curtain, AsyncOperation task, bool& end) -> Task<> {
            co_await curtain.OnAnyLevelLoading({}, task);
            end = true;
        }(*view, loading, ended));
        RunFor(2);
        EXPECT_EQ(alpha(), 1);
        EXPECT_TRUE(view->isPlaying());

        if (fails) {
            loading.Fail(std::make_exception_ptr(Error("the level is missing")));
        } else {
            loading.Complete();
        }
        RunFor(1);
        // Fail comes out of the co_await as an exception, so the line that sets the flag is
        // skipped and the error reaches the log that TakeErrors reads at the end.
        EXPECT_EQ(ended, !fails);
        EXPECT_EQ(alpha(), fails ? 1 : 0);
        EXPECT_EQ(view->isPlaying(), fails);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("the level is missing")));
}

} // namespace
