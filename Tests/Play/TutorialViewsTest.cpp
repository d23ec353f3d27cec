/*
 * Checks the interface pieces that react to tutorials: panels that hide, pieces for one kind of
 * input, labels that sort themselves, and objects that follow a target, the pointer or the player.
 * Each test writes a small scene as JSON, starts a tutorial by entering the menu or by the
 * RunTutorial console command, runs a few frames and reads the components. A waiting step keeps
 * the tutorial running meanwhile, so the choice of that step decides which input a test may send
 * without ending it.
 */
#include "Tests/Play/TutorialTest.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/RectTransform.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Tutorial/Views/TutorialViews.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

using Kelmaro::GameState;

namespace {

class TutorialViewsTest : public TutorialTest {
protected:
    // The components follow a comma in the result, so at least one must be given. They are
    // inserted as they are and not read as a format, which is why callers write them with single
    // braces.
    static std::string Group(const std::string& name, const std::string& components) {
        return fmt::format(R"({{"name": "{}", "components": {{"RectTransform": {{}}, "CanvasGroup": {{}}, {}}}}})",
                           name, components);
    }
    static constexpr const char* ClickStep = R"([{"name": "Click", "components": {"WaitForClickTutorialAction": {}}}])";
    // For tests that press the pointer themselves: a press could finish ClickStep, while this step
    // outlasts the few frames that they run.
    static constexpr const char* HoldStep = R"([{"name": "Hold", "components": {"WaitTutorialAction": {"time": 60}}}])";

    // Rounds each part to hundredths so that positions can be compared with ==: 0.4996 becomes
    // 49.96, then 50, then 0.5. Two values on either side of a rounding border still differ, as
    // 0.0049 gives 0 and 0.0051 gives 0.01.
    static Engine::Vector3 Near(Engine::Vector3 value) { return glm::round(value * 100.0f) / 100.0f; }
};

// Two panels wait for different keys. Only "menu" has a tutorial in the scene, so Other shows that
// a panel does not appear for somebody else's tutorial.
TEST_F(TutorialViewsTest, APanelStaysHiddenInTheMenuUntilItsTutorialRunsOrHasRun) {
    LoadTutorials(fmt::format(R"({{"name": "Menu", "components": {{"RectTransform": {{}}, "Canvas": {{}}}},
            "children": [{}, {}]}}, {})",
                              Group("Shop", R"("DisableUIBeforeOnboarding": {"onboardingUniqueKey": "menu"})"),
                              Group("Other", R"("DisableUIBeforeOnboarding": {"onboardingUniqueKey": "never"})"),
                              Tutorial("menu", MenuTrigger(), ClickStep)));
    const Engine::Ref<Engine::CanvasGroup> shop = Find<Engine::CanvasGroup>("Menu/Shop");
    const Engine::Ref<Engine::CanvasGroup> other = Find<Engine::CanvasGroup>("Menu/Other");

    Enter(GameState::MainMenu);
    RunFrames();
    EXPECT_EQ(Current(), "menu");
    EXPECT_FLOAT_EQ(shop->alpha, 1) << "its running tutorial shows it";
    EXPECT_FLOAT_EQ(other->alpha, 0);
    EXPECT_FALSE(other->blocksRaycasts);

    // The tap completes the only step, which ends the tutorial and stores its key; the next part
    // depends on that stored key.
    Tap(Blank);
    ASSERT_TRUE(Stored("menu"));
    // Only the Game context is emptied. The game state lives in the Meta context, so Enter goes
    // from MainMenu to MainMenu, and the panel has to answer although the state's value is the
    // same.
    game().Reset();
    Enter(GameState::MainMenu);
    EXPECT_FLOAT_EQ(shop->alpha, 1) << "a finished tutorial leaves it shown";
    EXPECT_FLOAT_EQ(other->alpha, 0);

    // With the stored key gone the tutorial can run again, so Shop is now shown by a running
    // tutorial and no longer by a finished one.
    ASSERT_TRUE(Engine::Commands().Execute("ResetTutorial menu"));
    game().Reset();
    Enter(GameState::MainMenu);
    RunFrames();
    EXPECT_EQ(Current(), "menu");
    EXPECT_FLOAT_EQ(shop->alpha, 1) << "after a reset of the Game context it still hears the tutorial start";
}

TEST_F(TutorialViewsTest, APieceForOneInputShowsOnlyWhenTheTutorialRunsForIt) {
    LoadTutorials(Tutorial("inputs", "", ClickStep,
                           fmt::format("[{}, {}, {}]", Group("ForAll", R"("TutorialInputTargetEnabler": {})"),
                                       Group("ForMouse", R"("TutorialInputTargetEnabler": {"target": "Mouse"})"),
                                       Group("ForPad", R"("TutorialInputTargetEnabler": {"target": "Gamepad"})"))));
    // The tutorial has no trigger, so the command is what starts it. In this run the input counts
    // as the mouse: the piece without a target and the mouse piece show, the gamepad piece does
    // not.
    ASSERT_TRUE(Engine::Commands().Execute("RunTutorial inputs"));
    EXPECT_FLOAT_EQ(Find<Engine::CanvasGroup>("inputs/Ui/ForAll")->alpha, 1);
    EXPECT_FLOAT_EQ(Find<Engine::CanvasGroup>("inputs/Ui/ForMouse")->alpha, 1);
    // An alpha of 0 alone would leave an unseen piece that still takes clicks, so the other two
    // switches are checked as well.
    const Engine::Ref<Engine::CanvasGroup> pad = Find<Engine::CanvasGroup>("inputs/Ui/ForPad");
    EXPECT_FLOAT_EQ(pad->alpha, 0);
    EXPECT_FALSE(pad->interactable);
    EXPECT_FALSE(pad->blocksRaycasts);
}

TEST_F(TutorialViewsTest, ALabelSortsItselfAboveWhatItExplainsWhileShown) {
    // The paths start at the step's own object: from label/Steps/Show, two levels up is label, and
    // then down to Ui/Panel. Again keeps the tutorial running after Hide, so the label's return to
    // its old order comes from the hiding and not from the tutorial's end.
    const std::string steps =
        R"([{"name": "Show", "components": {"ShowUITutorialAction": {"ui": "../../Ui/Panel"}}},
            {"name": "Click", "components": {"WaitForClickTutorialAction": {}}},
            {"name": "Hide", "components": {"HideUITutorialAction": {"ui": "../../Ui/Panel"}}},
            {"name": "Again", "components": {"WaitForClickTutorialAction": {}}}])";
    // The label starts at order 5, and the highest canvas below it is Inner at 40, two levels
    // down. Shown, the label must therefore stand at 40 plus SortingSteps; looking at its direct
    // children alone would find no canvas.
    const std::string ui = R"([{"name": "Panel", "components": {"RectTransform": {"stretch": 0}, "CanvasGroup": {}},
        "children": [{"name": "Label", "components": {"RectTransform": {}, "Canvas": {"sortingOrder": 5},
                         "TutorialLabel": {"order": 5}},
            "children": [{"name": "Plain", "components": {"RectTransform": {}}},
                         {"name": "Explained", "components": {"RectTransform": {}},
                          "children": [{"name": "Inner", "components": {"RectTransform": {},
                                           "Canvas": {"sortingOrder": 40, "overrideSorting": true}}}]}]}]}])";
    LoadTutorials(Tutorial("label", "", steps, ui));
    ASSERT_TRUE(Engine::Commands().Execute("RunTutorial label"));
    RunFrames(6);
    const Engine::Ref<Engine::Canvas> label = Find<Engine::Canvas>("label/Ui/Panel/Label");
    EXPECT_EQ(label->sortingOrder, 40 + Kelmaro::TutorialLabel::SortingSteps);
    EXPECT_TRUE(label->overrideSorting);

    Tap(Blank);
    EXPECT_EQ(label->sortingOrder, 5) << "hidden, it goes back to its own order";
}

TEST_F(TutorialViewsTest, PiecesFollowTheirTargetsOnTheScreen) {
    // Starting values differ from the expected ones, so that each check proves a change: Ring is
    // anchored at the corner and must end at the middle, and Pointer Root stands at index 2 of
    // four and must end at 3.
    const std::string ui = R"([
        {"name": "Ring", "components": {"RectTransform": {"anchor": [0, 0], "size": [100, 100]},
            "FollowTutorialTargetRectBehaviour": {"targetKey": "spot", "offset": [10, 0, 0]}}},
        {"name": "Opener", "components": {"RectTransform": {"size": [200, 200]}, "Image": {}, "Button": {},
            "OpenTargetWindowOnClick": {"targetKey": "window"}}},
        {"name": "Pointer Root", "children": [{"name": "Pointer", "components": {"RectTransform": {"size": [60, 60]},
            "CustomMousePointer": {"upScale": 1, "downScale": 0.5, "scaleSpeed": 1000}}}]},
        {"name": "Last"}])";
    LoadTutorials(fmt::format(R"({{"name": "Screen", "components": {{"RectTransform": {{}}, "Canvas": {{}}}},
            "children": [
                {{"name": "Spot", "components": {{"RectTransform": {{"anchoredPosition": [200, 300], "size": [80, 80]}},
                    "TutorialTarget": {{"key": "spot"}}}}, "scale": 2}},
                {{"name": "Tag", "position": [30, 40], "components": {{"RectTransform": {{"size": [50, 50]}},
                    "FollowRectBehaviour": {{"target": "../Spot"}}}}}},
                {{"name": "Shown Window", "components": {{"RectTransform": {{}}, "CanvasGroup": {{"alpha": 0}},
                    "Window": {{}}, "TutorialTarget": {{"key": "window"}}}}}}]}},
            {})",
                              Tutorial("follow", "", HoldStep, ui)));
    const Engine::Ref<Engine::Transform> spot = Find("Screen/Spot")->transform();
    const Engine::Ref<Engine::Transform> tag = Find("Screen/Tag")->transform();
    // Taken before Spot moves. Spot then shifts by 50 and -20, and Tag has to shift by the same
    // amount to keep this distance.
    const Engine::Vector3 apart = tag->position() - spot->position();
    ASSERT_TRUE(Engine::Commands().Execute("RunTutorial follow"));
    spot->position(spot->position() + Engine::Vector3(50, -20, 0));
    // The pointer stays down over the frames that follow, so the pointer piece is read at its
    // downScale of 0.5. Its scaleSpeed of 1000 lets the change finish within those frames.
    host->PointerDown({300, 400});
    RunFrames(2);

    const Engine::Ref<Engine::RectTransform> ring = Find("follow/Ui/Ring")->transform().As<Engine::RectTransform>();
    EXPECT_EQ(Near(ring->position()), Near(spot->position() + Engine::Vector3(10, 0, 0)));
    // Spot is scaled by 2 in the scene, so a ring that copied only the position would fail here.
    EXPECT_EQ(Near(ring->lossyScale()), Near(spot->lossyScale())) << "at the target's size";
    EXPECT_EQ(ring->anchorMin(), Engine::Vector2(0.5f));
    EXPECT_EQ(Near(tag->position()), Near(spot->position() + apart)) << "the offset it had at the start";

    const Engine::Ref<Engine::Transform> pointer = Find("follow/Ui/Pointer Root/Pointer")->transform();
    EXPECT_EQ(Near(pointer->position()), Engine::Vector3(300, 400, pointer->position().z));
    EXPECT_EQ(Near(pointer->localScale()), Engine::Vector3(0.5f)) << "held down";
    EXPECT_EQ(Find("follow/Ui/Pointer Root")->transform()->GetSiblingIndex(), 3) << "drawn over its siblings";
    host->PointerUp({300, 400});
    RunFrames(2);
    EXPECT_EQ(Near(pointer->localScale()), Engine::Vector3(1));

    Find<Engine::Button>("follow/Ui/Opener")->Submit();
    EXPECT_TRUE(Find<Kelmaro::Common::GUI::Window>("Screen/Shown Window")->IsActive());
}

TEST_F(TutorialViewsTest, WidgetsFollowTheTargetAndThePlayerInTheWorld) {
    const std::string ui = R"([
        {"name": "Marker", "components": {"RectTransform": {"anchor": [0, 0]},
            "FollowTutorialTargetWidget": {"targetKey": "frog"}}},
        {"name": "Badge", "components": {"RectTransform": {"anchor": [0, 0]}, "FollowPlayerUI": {"speed": 1000}}}])";
    LoadTutorials(fmt::format(R"({{"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10],
            "components": {{"Camera": {{"orthographicSize": 9.6}}}}}},
        {{"name": "Frog", "position": [1, 2, 0], "components": {{"TutorialTarget": {{"key": "frog"}}}}}}, {})",
                              Tutorial("world", "", ClickStep, ui, R"("multiGameStateTutorial": true,
                                  "doNotCancelOnStates": ["Gameplay"])")));
    // With orthographicSize as half the visible height, 19.2 units span 1920 pixels, or 100 pixels
    // a unit. The frog at (1, 2) is then expected at (640, 1160) and the player at (-3.4, 4.6) at
    // (200, 1420).
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
    ASSERT_TRUE(camera);
    Enter(GameState::Gameplay);
    // No level is loaded, so the test makes the player itself, with the two components that it
    // needs here: the player flag and a position.
    const GameEntity player = game().CreateEntity();
    player.isPlayer(true);
    player.AddPosition(Engine::Vector3(-3.4f, 4.6f, 0));
    ASSERT_TRUE(Engine::Commands().Execute("RunTutorial world"));
    RunFrames(3);

    const Engine::Vector3 frog = camera->WorldToScreenPoint({1, 2, 0});
    const Engine::Vector3 marker = Find("world/Ui/Marker")->transform()->position();
    EXPECT_EQ(Near(Engine::Vector3(marker.x, marker.y, 0)), Near(Engine::Vector3(frog.x, frog.y, 0)));
    const Engine::Vector3 hero = camera->WorldToScreenPoint({-3.4f, 4.6f, 0});
    const Engine::Vector3 badge = Find("world/Ui/Badge")->transform()->position();
    EXPECT_EQ(Near(Engine::Vector3(badge.x, badge.y, 0)), Near(Engine::Vector3(hero.x, hero.y, 0)));
    // The Game context is shared and not owned by the test, so the entity made here is also
    // removed here.
    player.Destroy();
}

} // namespace
