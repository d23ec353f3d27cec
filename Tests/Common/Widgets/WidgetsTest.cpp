/*
 * Drives small widgets by back key, taps and passing time, and reads the outcome from noted
 * clicks, label texts and the host's list of opened addresses. A test first builds its interface
 * as JSON under one Ui canvas through LoadUi, then finds the parts by path. The click notes belong
 * to the fixture, which GoogleTest makes anew for each test, so they start empty.
 */
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Text.h"
#include "Tests/Support/EngineTest.h"
#include "_KelmaroCommon/Scripts/CommonTypes.h"
#include "_KelmaroCommon/Scripts/Widgets/HardwareButton.h"
#include "_KelmaroCommon/Scripts/Widgets/SmallWidgets.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

using namespace Engine;
using Kelmaro::Common::StoperIndicator;
using testing::ElementsAre;

namespace {

/// The framework's widgets in a scene of their own, on a screen canvas that takes the pointer.
class WidgetsTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { Kelmaro::Common::RegisterCommonTypes(types); }

    void LoadUi(std::string_view children) {
        // Doubled braces are how fmt writes a single one, and only the format text needs them:
        // children is put in as it is and has to be a JSON array.
        LoadScene(fmt::format(R"([{{"name": "Ui", "components": {{"RectTransform": {{}}, "Canvas": {{}},
            "GraphicRaycaster": {{}}}}, "children": {}}}])",
                              children));
        RunFrames(1);
    }

    /// A window holding a button that answers the back key, and notes its clicks under the window's name.
    static std::string WindowWithBackButton(std::string_view name, float alpha) {
        return fmt::format(R"({{"name": "{0}", "components": {{"RectTransform": {{}}, "CanvasGroup": {{"alpha": {1}}},
            "Window": {{}}}}, "children": [{{"name": "Button", "components": {{"RectTransform": {{"size": 100}},
            "Image": {{}}, "Button": {{}}, "HardwareButton": {{}}}}}}]}})",
                           name, alpha);
    }

    void Listen(const std::string& window) {
        // The name is captured by value, because the argument may be a temporary that is gone when
        // the click comes.
        Find<Button>("Ui/" + window + "/Button")->onClick.Add([this, window] { clicks.push_back(window); });
    }

    std::vector<std::string> clicks;
};

TEST_F(WidgetsTest, OneBackPressPressesExactlyOneVisibleHandlerAndAHiddenOneNever) {
    // Hidden is the last of the three, but its alpha of 0 rules it out, which leaves B. It gets a
    // listener as well, or a press that reached it would go unnoticed.
    LoadUi(fmt::format("[{}, {}, {}]", WindowWithBackButton("A", 1), WindowWithBackButton("B", 1),
                       WindowWithBackButton("Hidden", 0)));
    for (const char* window : {"A", "B", "Hidden"}) {
        Listen(window);
    }
    PressKey(Key::Back);
    EXPECT_THAT(clicks, ElementsAre("B")) << "the newest visible handler";

    // With B's window closed, the turn passes to A.
    Find<Kelmaro::Common::GUI::Window>("Ui/B")->SetActive(false);
    PressKey(Key::Back);
    EXPECT_THAT(clicks, ElementsAre("B", "A"));

    Find<Button>("Ui/A/Button")->gameObject()->GetComponent<Kelmaro::Common::HardwareButton>()->enabled(false);
    PressKey(Key::Back);
    EXPECT_THAT(clicks, ElementsAre("B", "A")) << "a disabled handler takes no part";
}

TEST_F(WidgetsTest, TheStopwatchShowsHoursAndMinutesAndStopsAtZero) {
    // Format takes whole minutes: 125 are 2 hours and 5 minutes.
    EXPECT_EQ(StoperIndicator::Format(125), "02:05");
    EXPECT_EQ(StoperIndicator::Format(600), "10:00");
    EXPECT_EQ(StoperIndicator::Format(9), "00:09");

    LoadUi(R"([{"name": "Timer", "components": {"RectTransform": {}, "Text": {},
        "StoperIndicator": {"_timerText": "."}}}])");
    const Ref<StoperIndicator> timer = Find<StoperIndicator>("Ui/Timer");
    const Ref<Text> label = Find<Text>("Ui/Timer");
    // SetTime takes seconds, and the label rounds them up to whole minutes: 59 s show 00:01, still
    // so after 58.5 s, and 00:00 once the 59 s are over.
    timer->SetTime(59);
    EXPECT_EQ(label->text(), "00:01");
    RunFor(58.5);
    EXPECT_EQ(label->text(), "00:01");
    RunFor(1);
    EXPECT_EQ(label->text(), "00:00");
    RunFor(180);
    EXPECT_EQ(label->text(), "00:00") << "it stops at zero";

    // 125 s round up to 3 minutes. The label steps when whole minutes are left, here after 125 -
    // 120 = 5 s, so 5.5 s are enough for 00:02.
    timer->SetTime(125);
    EXPECT_EQ(label->text(), "00:03");
    RunFor(5.5);
    EXPECT_EQ(label->text(), "00:02");
    // 119.5 s are left here, so the 120 s spent off would reach zero if the steps went on
    // meanwhile.
    timer->SetActive(false);
    RunFor(120);
    timer->SetActive(true);
    EXPECT_EQ(label->text(), "00:02") << "disabling drops the pending step";
}

TEST_F(WidgetsTest, TheAddressButtonHandsItsAddressToTheHostAndABlankControlSwallowsTaps) {
    LoadUi(R"([{"name": "Link", "components": {"RectTransform": {"size": 200}, "Image": {}, "Button": {},
        "OpenURLButton": {"_url": "https://example.org/a b?c=1;rm -rf"}}},
        {"name": "Cover", "position": [0, 400], "components": {"RectTransform": {"size": 200}, "Image": {},
        "Button": {}}}, {"name": "Blank", "position": [0, 400], "components": {"RectTransform": {"size": 200},
        "BlankControl": {}}}])");
    int coverClicks = 0;
    Find<Button>("Ui/Cover")->onClick.Add([&] { ++coverClicks; });
    const Vector2 centre = host->screen().size() / 2.0f;
    Tap(centre);
    EXPECT_THAT(host->openedUrls, ElementsAre("https://example.org/a b?c=1;rm -rf")) << "the address as it stands";
    // Canvas units are scaled to pixels by a design height of 1920: on a screen 960 high, 400
    // units would make 200 pixels.
    const Vector2 onCover = centre + Vector2(0, 400 * host->screen().size().y / 1920);
    Tap(onCover);
    EXPECT_EQ(coverClicks, 0) << "the blank control above the button takes the tap";
    Find("Ui/Blank")->SetActive(false);
    // The same tap now counts, which shows that the earlier one was in the right place and was
    // held back by the blank control.
    Tap(onCover);
    EXPECT_EQ(coverClicks, 1);

    // The package name is turned into a store address. The link button's address is still in the
    // list, hence back().
    Kelmaro::Common::OpenURL::RateUs("com.example.game");
    EXPECT_EQ(host->openedUrls.back(), "market://details?id=com.example.game");
}

} // namespace
