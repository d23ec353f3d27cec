/*
 * Drives toggles, sliders, scroll views and the joystick with simulated taps, drags and releases,
 * and checks their values, their change events and where their parts end up. Each test builds its
 * canvas from content, finds the controls by path, then moves a pointer given in design pixels,
 * which OnScreen turns into screen pixels. Positions are read back in design pixels, so the
 * numbers can be compared with the layout in the content. Drag leaves the pointer pressed, and a
 * Release has to follow to end the gesture.
 */
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Joystick.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Toggle.h"
#include "Tests/Engine/Ui/UiFixture.h"

using namespace Engine;

namespace {

/// On a 540 by 960 screen, so that a design pixel is half a screen pixel.
class Controls : public UiTest {
protected:
    void SetUp() override {
        // The size goes in before the base set-up runs, so that nothing in there sees another one.
        screenWidth = 540;
        screenHeight = 960;
        UiTest::SetUp();
    }

    // The design is 1080 by 1920 with its centre at (540, 960), which lands on (270, 480) here.
    static Vector2 OnScreen(Vector2 design) { return design * 0.5f; }
};

TEST_F(Controls, AToggleGroupKeepsExactlyOneOn) {
    // Three toggles in a row, 200 wide, centred on x = 240, 540 and 840.
    LoadCanvas(R"([{"name": "Tabs", "components": {"RectTransform": {"size": [600, 200]}, "ToggleGroup": {}},
        "children": [
            {"name": "A", "components": {"RectTransform": {"anchoredPosition": [-300, 0], "size": [200, 200]},
                                         "Image": {}, "Toggle": {"group": "#Tabs"}}},
            {"name": "B", "components": {"RectTransform": {"size": [200, 200]}, "Image": {},
                                         "Toggle": {"group": "#Tabs", "isOn": true}}},
            {"name": "C", "components": {"RectTransform": {"anchoredPosition": [300, 0], "size": [200, 200]},
                                         "Image": {}, "Toggle": {"group": "#Tabs", "isOn": true}}}]}])");
    const Ref<Toggle> a = Find<Toggle>("Ui/Tabs/A");
    const Ref<Toggle> b = Find<Toggle>("Ui/Tabs/B");
    const Ref<Toggle> c = Find<Toggle>("Ui/Tabs/C");
    const auto states = [&] { return std::vector{a->isOn(), b->isOn(), c->isOn()}; };
    // B and C are both on in content, and the group keeps B.
    EXPECT_EQ(states(), (std::vector{false, true, false})) << "the first that came on in content wins";

    std::vector<std::string> changes;
    a->onValueChanged.Add([&](bool on) { changes.push_back(on ? "A on" : "A off"); });
    b->onValueChanged.Add([&](bool on) { changes.push_back(on ? "B on" : "B off"); });

    Tap(OnScreen({240, 960}));
    EXPECT_EQ(states(), (std::vector{true, false, false}));
    // The toggle that comes on reports before the one it replaces, so a listener to A can run
    // before B has reported going off.
    EXPECT_EQ(changes, (std::vector<std::string>{"A on", "B off"}));

    // Without allowSwitchOff a tap on the active toggle is ignored, as it would leave the group
    // with none on.
    Tap(OnScreen({240, 960}));
    EXPECT_EQ(states(), (std::vector{true, false, false})) << "the one that is on stays on";

    Find<ToggleGroup>("Ui/Tabs")->allowSwitchOff = true;
    Tap(OnScreen({240, 960}));
    EXPECT_EQ(states(), (std::vector{false, false, false})) << "unless the group allows none";

    // Goes through the setters without a tap: B coming on must turn off C, which was set just
    // before.
    c->isOn(true);
    b->isOn(true);
    EXPECT_EQ(states(), (std::vector{false, true, false})) << "also when set from code";
}

// Neither toggle is on in content and the group does not allow that, so it picks one by itself
// without any input.
TEST_F(Controls, AGroupWithNoneOnTurnsOnItsFirstToggle) {
    LoadCanvas(R"([{"name": "Tabs", "components": {"RectTransform": {}, "ToggleGroup": {}}, "children": [
        {"name": "A", "components": {"RectTransform": {}, "Toggle": {"group": "#Tabs"}}},
        {"name": "B", "components": {"RectTransform": {}, "Toggle": {"group": "#Tabs"}}}]}])");
    EXPECT_TRUE(Find<Toggle>("Ui/Tabs/A")->isOn());
    EXPECT_FALSE(Find<Toggle>("Ui/Tabs/B")->isOn());
}

TEST_F(Controls, ASliderFollowsTheFingerAlongItsTrackAndClampsToItsRange) {
    // A track from x = 140 to 940, with a handle that travels over it.
    LoadCanvas(R"([{"name": "Volume", "components": {"RectTransform": {"size": [800, 100]}, "Image": {},
        "Slider": {"minValue": 10, "maxValue": 20, "value": 12, "fill": "#Fill", "handle": "#Handle"}},
        "children": [
            {"name": "Fill", "components": {"RectTransform": {"stretch": 0}, "Image": {}}},
            {"name": "Area", "components": {"RectTransform": {"stretch": 0}}, "children": [
                {"name": "Handle", "components": {"RectTransform": {"size": [60, 100]}, "Image": {}}}]}]}])");
    const Ref<Slider> slider = Find<Slider>("Ui/Volume");
    const Ref<RectTransform> handle = Find("Ui/Volume/Area/Handle")->transform().As<RectTransform>();
    // The value 12 in the range 10 to 20 is 0.2 of the way, and 140 + 0.2 * 800 puts the handle at
    // 300.
    EXPECT_FLOAT_EQ(Find<Image>("Ui/Volume/Fill")->fillAmount, 0.2f);
    EXPECT_FLOAT_EQ(DesignRectOf("Ui/Volume/Area/Handle").center().x, 300);

    std::vector<float> values;
    slider->onValueChanged.Add([&](float value) { values.push_back(value); });
    // The press at 340 is (340 - 140) / 800 = 0.25 along, which is 12.5, and the end at 740 is
    // 0.75 along, which is 17.5. The change in height must have no effect.
    Drag(OnScreen({340, 960}), OnScreen({740, 1100}), 4);
    EXPECT_FLOAT_EQ(slider->value(), 17.5f) << "three quarters along, whatever the height";
    EXPECT_FLOAT_EQ(values.front(), 12.5f) << "the press itself moves it";
    EXPECT_FLOAT_EQ(Find<Image>("Ui/Volume/Fill")->fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(DesignRectOf("Ui/Volume/Area/Handle").center().x, 740);

    // The finger is still down after the drag and now leaves the track, where the value stops at
    // the maximum.
    Move(OnScreen({1060, 960}));
    EXPECT_FLOAT_EQ(slider->value(), 20) << "beyond the track's end";
    Release(OnScreen({1060, 960}));
    Move(OnScreen({140, 960}));
    EXPECT_FLOAT_EQ(slider->value(), 20) << "a released pointer moves nothing";

    slider->wholeNumbers = true;
    // 13.4 is rounded to 13 as it is set.
    slider->value(13.4f);
    EXPECT_FLOAT_EQ(slider->value(), 13);
    values.clear();
    slider->SetValueWithoutNotify(15);
    EXPECT_TRUE(values.empty());
    // The handle is placed through its anchors: (15 - 10) / (20 - 10) = 0.5. It follows the value
    // even when the listeners are not told.
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.5f);
}

/// A viewport 600 high over a column of content 1500 high, which can scroll 900.
class Scrolling : public Controls {
protected:
    // Has to be called first in each test, as it fills the two references below. The content hangs
    // from the top of the viewport by its pivot, so its y is 0 at the top and 900 at the bottom
    // end. The doubled braces are fmt's way of writing a single one.
    void Load(std::string_view movement) {
        LoadCanvas(fmt::format(R"([{{"name": "List", "components": {{"RectTransform": {{"size": [800, 600]}},
            "Image": {{}}, "ScrollView": {{"content": "#Content", "movement": "{}"}}}},
            "children": [{{"name": "Content", "components": {{"RectTransform": {{"anchor": [0, 1, 1, 1],
                "pivot": [0.5, 1], "size": [0, 1500]}}}}}}]}}])",
                               movement));
        scroll = Find<ScrollView>("Ui/List");
        content = scroll->content;
    }

    Ref<ScrollView> scroll;
    Ref<RectTransform> content;
};

TEST_F(Scrolling, ADragMovesTheContentAndClampedMovementStopsAtTheEnds) {
    Load("Clamped");
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "it starts at the top";

    // The viewport spans y = 660 to 1260.
    Drag(OnScreen({540, 800}), OnScreen({540, 1200}));
    // The drag begins once the finger has gone past the threshold, and from then on the content follows it whole.
    const float moved = content->anchoredPosition().y;
    // The finger moves 400, and what is missing from that is the part used up by the threshold.
    EXPECT_GT(moved, 300);
    EXPECT_LE(moved, 400);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0) << "it does not scroll sideways";
    Release(OnScreen({540, 1200}));
    RunFor(2);
    EXPECT_GT(content->anchoredPosition().y, moved + 10) << "it coasts after a fling";
    EXPECT_LE(content->anchoredPosition().y, 900);

    // The finger travels 1200, more than the whole range of 900, so the end is reached wherever
    // the coasting had stopped. The press has to lie within the viewport, but the drag may leave
    // it.
    Drag(OnScreen({540, 700}), OnScreen({540, 1900}), 5);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 900) << "never beyond the bottom end";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    Release(OnScreen({540, 1900}));

    Drag(OnScreen({540, 1250}), OnScreen({540, 100}), 5);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0) << "nor beyond the top";
    Release(OnScreen({540, 100}));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // Lets the time pass in which a fling would coast, to show that the speed of the drag does not
    // carry the content past the end.
    RunFor(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(Scrolling, ElasticMovementOvershootsAndSpringsBack) {
    Load("Elastic");
    // The content starts at the top, so pulling down by 500 goes straight past the end, and the
    // content gives way by less than the finger moves.
    Drag(OnScreen({540, 1200}), OnScreen({540, 700}), 5);
    EXPECT_LT(content->anchoredPosition().y, 0) << "pulled past the top";
    EXPECT_GT(content->anchoredPosition().y, -500) << "but less than the finger moved";
    Release(OnScreen({540, 700}));
    // The spring comes to rest close to the end and not exactly on it, hence the tolerance.
    RunFor(2);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(Scrolling, TheNormalisedPositionCanBeSetAndIsReported) {
    Load("Clamped");
    std::vector<Vector2> reported;
    scroll->onValueChanged.Add([&](Vector2 position) { reported.push_back(position); });
    scroll->verticalNormalizedPosition(0.25f);
    // The position counts from the bottom, so 0.25 means (1 - 0.25) * 900 = 675 down from the top.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 675);
    RunFrames();
    // One change gives one report. The assertion also guards the access to the first element
    // below.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0].y, 0.25f);
    scroll->verticalNormalizedPosition(5);
    // The same formula without a clamp: (1 - 5) * 900 = -3600, although the movement is Clamped.
    // It is read before another frame runs.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -3600) << "values beyond the ends are kept when set from code";
}

TEST_F(Controls, TheJoystickPointsFromItsCentreToTheFinger) {
    // 400 across around (540, 960): a radius of 200.
    LoadCanvas(R"([{"name": "Stick", "components": {"RectTransform": {"size": [400, 400]}, "Image": {},
        "Joystick": {"handle": "#Knob"}}, "children": [
            {"name": "Knob", "components": {"RectTransform": {"size": [100, 100]}, "Image": {}}}]}])");
    const Ref<Joystick> stick = Find<Joystick>("Ui/Stick");
    // 100 to the right of the centre, over the radius of 200, gives 0.5.
    Press(OnScreen({640, 960}));
    EXPECT_FLOAT_EQ(stick->horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick->vertical(), 0);
    // 600 above the centre is three times the radius; the direction is cut to length 1 and the
    // knob to 960 + 200 = 1160.
    Move(OnScreen({540, 1560}));
    EXPECT_FLOAT_EQ(stick->direction().y, 1) << "no longer than 1 beyond the rim";
    EXPECT_FLOAT_EQ(DesignRectOf("Ui/Stick/Knob").center().y, 1160) << "the knob stops at the rim";
    // 10 of 200 is 0.05, small enough to count as no direction at all.
    Move(OnScreen({550, 960}));
    EXPECT_EQ(stick->direction(), Vector2(0)) << "inside the dead zone";
    // Leaves the dead zone again, so that the release has a direction and a moved knob to reset.
    Move(OnScreen({540, 860}));
    Release(OnScreen({540, 860}));
    EXPECT_EQ(stick->direction(), Vector2(0));
    EXPECT_FLOAT_EQ(DesignRectOf("Ui/Stick/Knob").center().y, 960);
}

} // namespace
