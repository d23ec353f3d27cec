#include "Engine/Ui/Pointer.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Tests/Engine/Ui/UiFixture.h"
#include "Tests/Support/Probe.h"

using namespace Engine;

namespace {

struct ScreenCase {
    int width;
    int height;
    /// Where the design area's lower left corner lies, and screen pixels per design pixel.
    Vector2 origin;
    float density;
};

/// A 400 by 200 button in the middle of the design area, and a panel over its right half.
class Buttons : public UiTest, public testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        screenWidth = GetParam().width;
        screenHeight = GetParam().height;
        UiTest::SetUp();
        LoadCanvas(R"([
            {"name": "Listener", "components": {"Probe": {"label": "listener"}}},
            {"name": "Play", "components": {"RectTransform": {"size": [400, 200]}, "Image": {},
                "Button": {"onClick": [{"target": "#Listener", "operation": "Ping"}]}}},
            {"name": "Cover", "components": {"RectTransform": {"anchoredPosition": [200, 0], "size": [200, 300]},
                "CanvasGroup": {}, "Image": {}}}])");
        Probe::Take();
        button = Find<Button>("Ui/Play");
        button->onClick.Add([this] { ++clicks; });
    }

    /// From design pixels, with the origin at the design area's lower left corner.
    Vector2 OnScreen(Vector2 design) const { return GetParam().origin + design * GetParam().density; }

    Ref<Button> button;
    int clicks = 0;
};

TEST_P(Buttons, ClickOnlyWhenReleasedOverTheButtonThatWasPressed) {
    const Vector2 inside = OnScreen({400, 960});
    const Vector2 alsoInside = OnScreen({345, 1055});
    const Vector2 outside = OnScreen({335, 960});

    Press(inside);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(clicks, 0) << "a press alone does not click";
    Release(alsoInside);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(std::ranges::count(Probe::Take(), "listener.Ping"), 1) << "the wired call runs too";

    Press(inside);
    Move(outside);
    Release(outside);
    EXPECT_EQ(clicks, 1) << "released outside";
    EXPECT_FALSE(button->isPressed());

    Press(outside);
    Release(inside);
    EXPECT_EQ(clicks, 1) << "pressed outside";

    Press(inside);
    Move(outside);
    Move(inside);
    Release(inside);
    EXPECT_EQ(clicks, 2) << "coming back before the release still clicks";
}

TEST_P(Buttons, ACanvasGroupStopsThePointerOrLetsItThrough) {
    const Vector2 underCover = OnScreen({700, 960});
    EXPECT_EQ(Ui::HitTest(underCover), Find("Ui/Cover"));
    Tap(underCover);
    EXPECT_EQ(clicks, 0) << "the cover is in front";

    const Ref<CanvasGroup> cover = Find<CanvasGroup>("Ui/Cover");
    cover->blocksRaycasts = false;
    Tap(underCover);
    EXPECT_EQ(clicks, 1);

    cover->blocksRaycasts = true;
    cover->alpha = 0;
    Tap(underCover);
    EXPECT_EQ(clicks, 2) << "an invisible group takes no pointer";
}

TEST_P(Buttons, ALockedButtonTakesThePressButDoesNotClick) {
    const Vector2 inside = OnScreen({400, 960});
    const struct {
        std::string lock;
        bool reachesButton;
    } locks[] = {{"button", true}, {"group", true}, {"group without raycasts", false}};
    for (const auto& lock : locks) {
        Boot();
        SetUp();
        const Ref<CanvasGroup> group = Find("Ui")->AddComponent<CanvasGroup>();
        if (lock.lock == "button") {
            button->interactable = false;
        } else {
            group->interactable = false;
            group->blocksRaycasts = lock.reachesButton;
        }
        EXPECT_FALSE(button->IsInteractable()) << lock.lock;
        EXPECT_EQ(Ui::HitTest(inside) == Find("Ui/Play"), lock.reachesButton) << lock.lock;
        Tap(inside);
        button->Submit();
        EXPECT_EQ(clicks, 0) << lock.lock;
        EXPECT_EQ(std::ranges::count(Probe::Take(), "listener.Ping"), 0) << lock.lock;
    }
}

TEST_P(Buttons, ClickingDuringTheFrameInWhichTheButtonIsDisabledDoesNothing) {
    const Vector2 inside = OnScreen({400, 960});
    Press(inside);
    button->interactable = false;
    Release(inside);
    button->interactable = true;
    Press(inside);
    button->gameObject()->SetActive(false);
    Release(inside);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
}

INSTANTIATE_TEST_SUITE_P(Screens, Buttons,
                         testing::Values(ScreenCase{1080, 1920, {0, 0}, 1}, ScreenCase{540, 960, {0, 0}, 0.5f},
                                         ScreenCase{1440, 1920, {180, 0}, 1}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

} // namespace

namespace {

std::vector<std::string>& heard() {
    static std::vector<std::string> calls;
    return calls;
}

/// Notes each time the pointer enters or leaves it, as "label.Enter" or "label.Exit" with the pointer's position.
class HoverNote final : public Behaviour, public IHoverHandler {
public:
    void Describe(Fields& fields) override { fields.Add("label", label); }
    void OnPointerEnter(const PointerEvent& event) override { Note("Enter", event); }
    void OnPointerExit(const PointerEvent& event) override { Note("Exit", event); }

    std::string label;
    Vector2 lastPosition;

private:
    void Note(std::string_view what, const PointerEvent& event) {
        heard().push_back(fmt::format("{}.{}", label, what));
        lastPosition = event.position;
    }
};

/// A 400 by 400 panel in the middle, holding a button in its upper half and a label without handlers in its lower
/// half; another panel lower down. On a screen of the design size.
class Hovering : public UiTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { types.Add<HoverNote>(); }

    void SetUp() override {
        UiTest::SetUp();
        LoadCanvas(R"([
            {"name": "Panel", "components": {"RectTransform": {"size": [400, 400]}, "Image": {},
                                             "HoverNote": {"label": "panel"}},
             "children": [
                {"name": "Button", "components": {"RectTransform": {"anchoredPosition": [0, 100], "size": [200, 100]},
                                                  "Image": {}, "HoverNote": {"label": "button"}}},
                {"name": "Label", "components": {"RectTransform": {"anchoredPosition": [0, -100], "size": [200, 100]},
                                                 "Image": {}}}]},
            {"name": "Other", "components": {"RectTransform": {"anchoredPosition": [0, -600], "size": [400, 200]},
                                             "Image": {}, "HoverNote": {"label": "other"}}}])");
        heard().clear();
    }

    static std::vector<std::string> Take() { return std::exchange(heard(), {}); }

    static constexpr Vector2 OnButton{540, 1060};
    static constexpr Vector2 OnLabel{540, 860};
    static constexpr Vector2 OnPanelOnly{700, 960};
    static constexpr Vector2 OnOther{540, 360};
    static constexpr Vector2 Nowhere{100, 1700};
};

TEST_F(Hovering, EnteringAndLeavingFollowThePointerThroughNestedObjects) {
    using testing::ElementsAre;
    Move(OnButton);
    EXPECT_THAT(Take(), ElementsAre("panel.Enter", "button.Enter")) << "the outermost enters first";
    Move(OnButton + Vector2{10, 0});
    EXPECT_THAT(Take(), ElementsAre()) << "moving within the button";
    Move(OnPanelOnly);
    EXPECT_THAT(Take(), ElementsAre("button.Exit")) << "still over the panel";
    Move(OnLabel);
    EXPECT_THAT(Take(), ElementsAre()) << "a child without handlers keeps its parent entered";
    Move(OnButton);
    Move(OnOther);
    EXPECT_THAT(Take(), ElementsAre("button.Enter", "button.Exit", "panel.Exit", "other.Enter"))
        << "the innermost leaves first";
    EXPECT_EQ(Find<HoverNote>("Ui/Other")->lastPosition, OnOther);
    Move(Nowhere);
    EXPECT_THAT(Take(), ElementsAre("other.Exit"));
}

TEST_F(Hovering, PressesAndDragsEnterAndLeaveToo) {
    using testing::ElementsAre;
    Press(OnButton);
    EXPECT_THAT(Take(), ElementsAre("panel.Enter", "button.Enter")) << "a finger that lands is over it at once";
    Move(OnOther);
    EXPECT_THAT(Take(), ElementsAre("button.Exit", "panel.Exit", "other.Enter")) << "while pressed";
    Release(OnOther);
    EXPECT_THAT(Take(), ElementsAre()) << "the released pointer stays where it is";
    Tap(OnButton);
    EXPECT_THAT(Take(), ElementsAre("other.Exit", "panel.Enter", "button.Enter"));
}

TEST_F(Hovering, OnlyRunningHandlersHear) {
    using testing::ElementsAre;
    Find<HoverNote>("Ui/Panel/Button")->enabled(false);
    Move(OnButton);
    EXPECT_THAT(Take(), ElementsAre("panel.Enter"));
    Find("Ui/Panel")->SetActive(false);
    Move(OnOther);
    EXPECT_THAT(Take(), ElementsAre("other.Enter")) << "an inactive object hears nothing";
}

} // namespace
