/*
 * Plays scenes of windows with companion components and checks how opening and closing drives
 * fades, a delayed badge, an animator, particles and a pop. The fixture writes the animation
 * files, loads one scene that refers to them and stops the game's clock. Each test then calls
 * Open, Close or SetActive on a window, lets frames pass with RunFor or RunFrames, and reads the
 * resulting group, scale, animator or particle state. Checks made with no frame in between show
 * what takes effect within the call itself.
 */
#include "_KelmaroCommon/Scripts/Windows/WindowCompanions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Tests/Play/ViewsTest.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

using Engine::Ref;
using Kelmaro::Common::GUI::Window;

namespace {

/// A panel that fades in and out over half a second, with a badge shown 0.4 s after it opens and hidden 0.1 s after it
/// closes, an animator and sparks inside it, a window that pops in with a bounce, one left hidden and inactive while
/// being edited, and an animator outside any window. The game's clock stands still, so only real time moves them.
class WindowCompanionsTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        // The animation files have to exist before LoadUi, since the scene's components name them
        // by path.
        content.Write("Config/TestWindows/FadeIn.json",
                      R"({"type": "CanvasGroupFadeAnimation", "duration": 0.5, "isIn": true})");
        content.Write("Config/TestWindows/FadeOut.json",
                      R"({"type": "CanvasGroupFadeAnimation", "duration": 0.5, "isIn": false})");
        content.Write("Config/TestWindows/Pop.json", R"({"type": "CanvasGroupBouncyAnimation", "fadeDuration": 0.2,
                          "bounceDuration": 0.5, "bounceSize": 0.5})");
        LoadUi(R"([
            {"name": "Panel", "components": {"RectTransform": {}, "CanvasGroup": {}, "Window": {},
                "AnimateWindowOpenClose": {"animationOpen": "Config/TestWindows/FadeIn.json",
                                           "animationClose": "Config/TestWindows/FadeOut.json"}}, "children": [
                {"name": "Badge", "components": {"RectTransform": {}, "CanvasGroup": {"alpha": 0},
                    "ActivateGroupOnWindowOpenClose": {"delayOpen": 0.4, "delayClose": 0.1}}},
                {"name": "Spinner", "components": {"Animator": {}, "EnableAnimationInWindow": {}}},
                {"name": "Sparks", "components": {"ParticleSystem": {"playOnAwake": false, "duration": 1},
                    "ParticleOnWindowOpen": {}}}]},
            {"name": "Pop", "components": {"RectTransform": {}, "CanvasGroup": {"alpha": 0.8}, "Window": {},
                "AnimateWindowOpenClose": {"animationOpen": "Config/TestWindows/Pop.json"}}},
            {"name": "Draft", "active": false, "components": {"RectTransform": {}, "CanvasGroup": {}, "Window": {},
                "CloseWindowOnGameStart": {}}},
            {"name": "Stray", "components": {"Animator": {}, "EnableAnimationInWindow": {}}}])");
        // Stopped only after the scene is loaded. From here RunFor still advances the host's real
        // time, so an animation or delay measured in game time would never finish.
        Engine::Time::timeScale(0);
    }

    // The scale is set through a static call rather than on an object of this fixture, so it is
    // put back to 1 here, before the base class ends the test.
    void TearDown() override {
        Engine::Time::timeScale(1);
        ViewsTest::TearDown();
    }

    static Ref<Window> panel() { return Find<Window>("Ui/Panel"); }
    static Ref<Engine::CanvasGroup> Group(std::string_view path) { return Find<Engine::CanvasGroup>(path); }
    static Ref<Engine::Animator> Animator(std::string_view path) { return Find<Engine::Animator>(path); }
};

TEST_F(WindowCompanionsTest, AFadingOutWindowStillReadsOpenButLetsThePointerThroughAndFadesBackInFromNothing) {
    const Ref<Engine::CanvasGroup> group = Group("Ui/Panel");
    panel()->Close();
    // Halfway through the 0.5 s fade the alpha should be near 0.5. The limits 0.3 and 0.7 leave
    // room for frame rounding and for the shape of the curve.
    RunFor(0.25);
    EXPECT_GT(group->alpha, 0.3f);
    EXPECT_LT(group->alpha, 0.7f);
    EXPECT_TRUE(panel()->IsActive()) << "still visible while it fades";
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(group->interactable);
    // 0.25 + 0.3 = 0.55 s, just past the end of the fade, so the alpha must have reached exactly
    // 0.
    RunFor(0.3);
    EXPECT_FLOAT_EQ(group->alpha, 0);

    panel()->Open();
    EXPECT_TRUE(group->blocksRaycasts) << "the window takes the pointer at once";
    RunFor(0.25);
    EXPECT_GT(group->alpha, 0.3f);
    EXPECT_LT(group->alpha, 0.7f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(WindowCompanionsTest, ReopeningMidFadeOutEndsTheFadeOutSoTheWindowEndsShown) {
    const Ref<Engine::CanvasGroup> group = Group("Ui/Panel");
    panel()->Close();
    RunFor(0.2);
    panel()->Open();
    // Longer than both the 0.3 s left of the fade-out and the 0.5 s of the new fade-in, so the
    // checks read the settled state and not a moment in between.
    RunFor(1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(panel()->IsActive());
}

TEST_F(WindowCompanionsTest, TheBadgeFollowsTheWindowAfterItsOwnDelaysAndALateOpenOutlivesAnEarlyClose) {
    const Ref<Engine::CanvasGroup> badge = Group("Ui/Panel/Badge");
    panel()->Open();
    RunFor(0.3);
    EXPECT_FLOAT_EQ(badge->alpha, 0) << "0.4 s have not gone by";
    RunFor(0.2);
    EXPECT_FLOAT_EQ(badge->alpha, 1);
    EXPECT_TRUE(badge->interactable);
    EXPECT_TRUE(badge->blocksRaycasts);

    panel()->Close();
    RunFor(0.2);
    EXPECT_FLOAT_EQ(badge->alpha, 0);
    EXPECT_FALSE(badge->blocksRaycasts);

    // Counting from this Open, the show is due at 0.4 s. The Close at 0.05 s makes the hide due at
    // 0.15 s. The checks at 0.25 s and 0.55 s therefore fall after the hide and after the show; a
    // Close that cancelled the waiting show would fail the second.
    panel()->Open();
    RunFor(0.05);
    panel()->Close();
    RunFor(0.2);
    EXPECT_FLOAT_EQ(badge->alpha, 0) << "the close has ended, the open still waits";
    RunFor(0.3);
    EXPECT_FLOAT_EQ(badge->alpha, 1) << "the open, started first, has the last word";
}

TEST_F(WindowCompanionsTest, TheAnimatorRunsOnlyWhileItsWindowIsOpenAndTheSparksFlyAtEachOpening) {
    const Ref<Engine::ParticleSystem> sparks = Find<Engine::ParticleSystem>("Ui/Panel/Sparks");
    // The panel is visible from loading, yet that does not count as an opening; playOnAwake is
    // false, so only the companion can start the sparks.
    EXPECT_FALSE(sparks->isEmitting());
    panel()->Close();
    EXPECT_FALSE(Animator("Ui/Panel/Spinner")->enabled());
    EXPECT_FALSE(sparks->isEmitting()) << "closing plays nothing";

    panel()->Open();
    EXPECT_TRUE(Animator("Ui/Panel/Spinner")->enabled());
    EXPECT_TRUE(sparks->isEmitting());
    EXPECT_TRUE(Animator("Ui/Stray")->enabled()) << "outside any window the companion does nothing";

    // The animator is enabled at this point by the Open above, so if the companion still reacted,
    // the Close would switch it off.
    Find<KelmaroCommon::EnableAnimationInWindow>("Ui/Panel/Spinner")->enabled(false);
    panel()->Close();
    EXPECT_TRUE(Animator("Ui/Panel/Spinner")->enabled()) << "a disabled companion no longer listens";
}

TEST_F(WindowCompanionsTest, APopFadesFromNothingToTheOpacityItHadAndSpringsFromTheBounceSize) {
    const Ref<Engine::CanvasGroup> group = Group("Ui/Pop");
    // Pop starts visible at alpha 0.8. SetActive hides it first, so the opening has to bring back
    // the 0.8 from the scene and not the alpha of the hidden window.
    Find<Window>("Ui/Pop")->SetActive(false);
    Find<Window>("Ui/Pop")->Open();
    RunFrames(1);
    EXPECT_LT(group->alpha, 0.3f);
    EXPECT_GT(group->alpha, 0.0f);
    // After one frame the scale has left the bounceSize of 0.5 but is still well short of 1.
    const float early = group->transform()->localScale().x;
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(early, 0.9f);
    // Outlasts both the 0.2 s fade and the 0.5 s bounce.
    RunFor(0.6);
    EXPECT_FLOAT_EQ(group->alpha, 0.8f) << "the opacity it had when the scene was built";
    EXPECT_FLOAT_EQ(group->transform()->localScale().x, 1);
}

// The object's own active flag and the window's visibility are separate states: the draft is
// loaded inactive and must end up with the first on and the second off.
TEST_F(WindowCompanionsTest, AWindowLeftInactiveForEditingStartsActiveButHidden) {
    const Ref<Window> draft = Find<Window>("Ui/Draft");
    EXPECT_TRUE(draft->gameObject()->activeSelf());
    EXPECT_FALSE(draft->IsActive());
    EXPECT_FALSE(Group("Ui/Draft")->blocksRaycasts);
}

} // namespace
