/*
 * Checks how windows in a group show, hide and notify, and when a nested window passes frames on.
 * The fixture loads one tree and records each Opened and Closed event as a name with "+" or "-",
 * so a test can compare everything an action raised, including what it should not have raised.
 * SetActive changes visibility silently, while Open and Close raise events and Open also makes the
 * group hide siblings. A counter subscribed to the inner window shows which frames get through.
 */
#include "Engine/Ui/CanvasGroup.h"
#include "Tests/Play/ViewsTest.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

using Engine::Ref;
using Kelmaro::Common::GUI::Window;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

/// Counts the frames that reach it through a window.
struct FrameCounter final : Engine::Tracked, Kelmaro::Common::IUpdateable {
    void UpdateCallback() override { ++frames; }
    int frames = 0;
};

/// A group of three windows, one with a window nested in it, another inactive, and one below a plain object.
class WindowsTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        LoadUi(R"([{"name": "Tabs", "components": {"RectTransform": {}, "SingleWindowGroup": {}}, "children": [
            {"name": "A", "components": {"RectTransform": {}, "CanvasGroup": {}, "Window": {}}, "children": [
                {"name": "Inner", "components": {"RectTransform": {}, "CanvasGroup": {}, "Window": {}}}]},
            {"name": "B", "components": {"RectTransform": {}, "CanvasGroup": {"alpha": 0}, "Window": {}}},
            {"name": "Sleeping", "active": false, "components": {"RectTransform": {}, "CanvasGroup": {}, "Window": {}}},
            {"name": "Box", "components": {"RectTransform": {}}, "children": [
                {"name": "Deep", "components": {"RectTransform": {}, "CanvasGroup": {}, "Window": {}}}]}]}])");
        // Subscribing after LoadUi keeps anything raised during loading out of the list. The
        // lambdas copy the pointer `name`, which stays valid after the loop because it points to a
        // string literal.
        for (const char* name : {"A", "B", "Sleeping", "Box/Deep", "A/Inner"}) {
            const Ref<Window> window = Find<Window>(std::string("Ui/Tabs/") + name);
            window->Opened().Add([this, name](Window&) { events.push_back(std::string(name) + "+"); });
            window->Closed().Add([this, name](Window&) { events.push_back(std::string(name) + "-"); });
        }
    }

    static Ref<Window> W(const std::string& name) { return Find<Window>("Ui/Tabs/" + name); }

    std::vector<std::string> events;
};

TEST_F(WindowsTest, TheSceneDecidesWhatIsShownAndHiddenWindowsLetThePointerThrough) {
    EXPECT_TRUE(W("A")->IsActive());
    // B is hidden only because the scene gives its group an alpha of 0; A sets none and counts as
    // shown.
    EXPECT_FALSE(W("B")->IsActive());
    W("A")->SetActive(false);
    const Ref<Engine::CanvasGroup> group = W("A")->RequireComponent<Engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_TRUE(W("A")->gameObject()->activeSelf()) << "hidden, never deactivated";
    EXPECT_THAT(events, IsEmpty()) << "SetActive raises nothing";
}

TEST_F(WindowsTest, OpeningOneClosesItsVisibleSiblingsOnlyAndReopeningClosesThemAgain) {
    W("B")->Open();
    // Compared without order, so the test does not fix whether B's opening or A's closing is
    // reported first.
    EXPECT_THAT(events, UnorderedElementsAre("B+", "A-"))
        << "the hidden, the inactive and the deeper window are left alone";
    EXPECT_TRUE(W("Box/Deep")->IsActive());
    // IsActive holds here although the object itself is inactive, so it does not tell whether the
    // object is active in the scene.
    EXPECT_TRUE(W("Sleeping")->IsActive());

    events.clear();
    // SetActive bypasses the group, so A and B are now visible together. Opening B, which is
    // already open, must still close A.
    W("A")->SetActive(true);
    W("B")->Open();
    EXPECT_THAT(events, UnorderedElementsAre("B+", "A-")) << "an open window raises Opened again";

    events.clear();
    // The group has already closed A when B opened, so this second close has nothing to do.
    W("A")->Close();
    EXPECT_THAT(events, IsEmpty()) << "closing a hidden window raises nothing";
}

TEST_F(WindowsTest, ANestedWindowHearsFramesOnlyWhileEveryWindowAboveItIsShown) {
    FrameCounter counter;
    W("A/Inner")->Subscribe(Ref<Kelmaro::Common::IUpdateable>(&counter));
    // One callback a frame: with both windows shown, three frames give exactly 3.
    RunFrames(3);
    EXPECT_EQ(counter.frames, 3);

    W("A")->Close();
    RunFrames(3);
    EXPECT_EQ(counter.frames, 3) << "the outer window is hidden, the inner one still visible";

    // Now the outer window is shown and the inner one hidden, the reverse of the step before, and
    // the count must stay at 3.
    W("A")->Open();
    W("A/Inner")->Close();
    RunFrames(2);
    EXPECT_EQ(counter.frames, 3);

    W("A/Inner")->Open();
    // Both are shown again, so two more frames bring the count from 3 to 5. The subscription has
    // outlived the closings and needs no renewal.
    RunFrames(2);
    EXPECT_EQ(counter.frames, 5);
    W("A/Inner")->Unsubscribe(Ref<Kelmaro::Common::IUpdateable>(&counter));
    RunFrames(1);
    EXPECT_EQ(counter.frames, 5);
}

} // namespace
