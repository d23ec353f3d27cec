/*
 * Checks the counter and the countdown label while time passes, in a scene wired much as a game
 * would be. A boot scene binds storage, localization and the update managers, and the scene under
 * test names it as its container's parent, so the boot scene has to be up first. The widgets are
 * given a target moment, not a length of time; RunFor moves towards it, and the tests then read
 * the texts by their paths.
 */
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Text.h"
#include "Tests/Support/EngineTest.h"
#include "_KelmaroCommon/Scripts/CommonTypes.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizationService.h"
#include "_KelmaroCommon/Scripts/Storage/PrefsStorage.h"
#include "_KelmaroCommon/Scripts/Widgets/CountdownLabel.h"
#include "_KelmaroCommon/Scripts/Widgets/Counter.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

using namespace Engine;
using Kelmaro::CountdownLabel;
using Kelmaro::Common::Language;
using Kelmaro::Common::LocalizationService;
using Kelmaro::Common::GUI::Counter;

namespace {

/// Gives the container the settings store that the localization needs.
class StorageForCounters final : public Asset, public IInstaller {
public:
    void InstallBindings(Container& container) override {
        container.Bind<Kelmaro::Common::IStorageService, Kelmaro::Common::PrefsStorage>();
    }
};

// Days, hours and minutes are joined as whole numbers, so only the seconds can carry a fraction,
// and what is finer than a tick is cut off. Span(1, 5, 0, 0) gives (1 * 24 + 5) * 60 = 1740
// minutes, or 104400 seconds in ticks.
TimeSpan Span(int64_t days, int64_t hours, int64_t minutes, double seconds) {
    return {((days * 24 + hours) * 60 + minutes) * 60 * TimeSpan::TicksPerSecond +
            static_cast<int64_t>(seconds * TimeSpan::TicksPerSecond)};
}

/// Counters in a window of a scene whose container binds the localization over a small table, on a German system.
class CountersTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        Kelmaro::Common::RegisterCommonTypes(types);
        types.Add<StorageForCounters>();
    }

    std::unique_ptr<HeadlessHost> MakeHost() override {
        auto made = EngineTest::MakeHost();
        // The default language in the content is en_US, so German texts in the tests show that the
        // host's language was taken and not the fallback.
        made->language = "de-DE";
        return made;
    }

    void SetUp() override {
        // This content has to exist before the base SetUp, since the project names Boot as its
        // scene and Boot names the installers.
        content.Write("Text/Table.json", R"({"type": "LocalizationStorage", "localizations": [
            {"code": "next_in", "textEN_US": "Next in", "textDE": "Nächster in", "textRU": "Следующий через"},
            {"code": "bang", "textEN_US": "!", "textDE": "!", "textRU": "!"}]})");
        content.Write("Config/Storage.json", R"({"type": "StorageForCounters"})");
        content.Write("Config/Localization.json", R"({"type": "LocalizationInstaller", "defaultLanguage": "en_US",
            "supportedLanguages": ["en_US", "DE", "RU"], "localizationStorage": "Text/Table.json"})");
        content.Write("Project.json", R"({"productName": "Test", "scenes": ["Boot"]})");
        // The third installer is a component on the Managers object of this same scene, while the
        // first two are files.
        content.Write("Scenes/Boot.json", R"({"objects": [{"name": "Wiring", "components": {"SceneContainer":
            {"installers": ["Config/Storage.json", "Config/Localization.json", "#Managers:UpdateManagerInstaller"]}}},
            {"name": "Managers", "components": {"UpdateManager": {}, "LateFrameManager": {},
            "UpdateManagerInstaller": {"updateManager": ".", "lateFrameManager": "."}}}]})");
        EngineTest::SetUp();
        // The next scene looks for its parent container in Boot, so Boot must be there first. The
        // failure is fatal, and GoogleTest then skips the test body, which would otherwise use
        // counters that were not found.
        ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find("Boot")); }));
        // The raw string holds two backslashes in the format and reading the JSON leaves one,
        // which escapes the colon, so that 65 seconds read 01:05.
        LoadScene(R"([{"name": "Wiring", "components": {"SceneContainer": {"parentScene": "Boot"}}},
            {"name": "Ui", "components": {"RectTransform": {}, "Canvas": {}}, "children": [
            {"name": "Window", "components": {"RectTransform": {}, "CanvasGroup": {}, "Window": {}}, "children": [
                {"name": "Localized", "components": {"RectTransform": {"size": [800, 100]}, "Text": {"text": "x"},
                    "Counter": {"_prefix": "next_in", "_suffix": "bang"}}},
                {"name": "Plain", "components": {"RectTransform": {"size": [800, 100]}, "Text": {},
                    "Counter": {"_prefix": "Ends in", "_useLocalization": false, "_updateRate": 0.5}}},
                {"name": "Countdown", "components": {"RectTransform": {"size": [800, 100]}, "Text": {},
                    "CountdownLabel": {"format": "mm\\:ss"}}}]}]}])");
        RunFrames(1);
        localized = Find<Counter>("Ui/Window/Localized");
        plain = Find<Counter>("Ui/Window/Plain");
    }

    // Reckoned from the engine's present time, so the same argument gives a later moment after
    // RunFor, and a negative one gives a moment already past.
    static DateTime In(double seconds) { return Time::utcNow().AddSeconds(seconds); }
    static std::string Shown(std::string_view name) {
        return Find<Text>(std::string("Ui/Window/") + std::string(name))->text();
    }
    static LocalizationService& service() { return SceneContainer::Of("Boot").Resolve<LocalizationService>(); }

    Ref<Counter> localized;
    Ref<Counter> plain;
};

struct TimeTextCase {
    TimeSpan remaining;
    int significantDigits;
    std::string millisecondsFormat;
    std::string expected;
};

TEST_F(CountersTest, TheTimeTextWritesTheLargestUnitsUpToTheSignificantCount) {
    // The text opens with the largest unit that is not zero and goes on unit by unit, zeros
    // included, until the count is used up: 2 days and 30 minutes at 2 give 2d0h. Milliseconds
    // take a place in the count like the other units, and need a format: 42.25 s at 2 gives 42s
    // and 250, but 1m02.5s has no place left for them.
    const TimeTextCase cases[] = {
        {Span(1, 5, 0, 0), 2, "", "1d5h"},
        {Span(0, 0, 3, 7), 2, "", "3m07s"},
        {Span(0, 0, 0, 42), 2, "", "42s"},
        {Span(2, 0, 30, 0), 2, "", "2d0h"},
        {Span(2, 7, 30, 0), 1, "", "2d"},
        {Span(1, 0, 5, 9), 3, "", "1d0h5m"},
        {Span(0, 2, 0, 5), 3, "", "2h0m05s"},
        {Span(0, 3, 0, 0), 2, "", "3h0m"},
        {Span(0, 0, 0, 42.25), 2, "{0:000}", "42s250"},
        {Span(0, 0, 0, 0.5), 2, "{0}ms", "500ms"},
        {Span(0, 0, 1, 2.5), 2, "{0}ms", "1m02s"},
    };
    for (const TimeTextCase& row : cases) {
        // TimeText reads both settings from the counter itself, so a row has to set them before
        // the call.
        plain->_significantDigits = row.significantDigits;
        plain->_millisecondsFormat = row.millisecondsFormat;
        EXPECT_EQ(plain->TimeText(row.remaining), row.expected) << row.expected;
    }
}

TEST_F(CountersTest, ARunningCounterRefreshesInTheSystemsLanguageAndEndsOnceWhenItsTimeComes) {
    // The content gives this text an x, so finding it empty shows that the counter cleared it.
    EXPECT_EQ(Shown("Localized"), "") << "a counter starts empty";
    int finished = 0;
    // With false the counter writes its text once and stays off. 187.5 s are 3 minutes and 7.5
    // seconds, and the fraction is cut off.
    localized->Set(In(187.5), false);
    EXPECT_EQ(Shown("Localized"), "Nächster in 3m07s!");
    EXPECT_FALSE(localized->IsRunning());
    RunFor(2);
    EXPECT_EQ(Shown("Localized"), "Nächster in 3m07s!") << "off, it does not refresh";

    // On starts the counter and hands it the callback. The 2 seconds spent off count too, because
    // the target is a moment: 187.5 - 2 - 1.5 = 184 s, or 3m04s.
    localized->On([&] { ++finished; });
    RunFor(1.5);
    EXPECT_EQ(Shown("Localized"), "Nächster in 3m04s!");
    service().CurrentLanguage(Language::RU);
    RunFor(1);
    EXPECT_EQ(Shown("Localized"), "Следующий через 3m03s!") << "the next refresh follows the language";

    // The new target and callback take the place of the first ones. On has then been given two
    // callbacks that count up, yet finished must come to 1.
    localized->Set(In(2.5), false);
    localized->On([&] { ++finished; });
    // Of the 2.5 s, 1.25 s are left, shown as 01s; the 2 s after that go past the end.
    RunFor(1.25);
    EXPECT_EQ(Shown("Localized"), "Следующий через 01s!");
    RunFor(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(localized->IsRunning());
    EXPECT_EQ(Shown("Localized"), "");
    RunFor(5);
    EXPECT_EQ(finished, 1) << "an ended counter calls back once";
}

TEST_F(CountersTest, SettingAPastMomentEndsTheCounterAndAffixesAreReplacedOnlyWhereGiven) {
    int finished = 0;
    plain->Set(In(42.5), true);
    // Localization is off for this counter, so its prefix is shown as it stands and not looked up
    // in the table.
    EXPECT_EQ(Shown("Plain"), "Ends in 42s");
    // An affix given as nullopt keeps its value: first only the suffix changes, then only the
    // prefix. No frame runs before the checks, so UpdateField is called to write the text at once.
    plain->OverrideAffixes(std::nullopt, "!");
    plain->UpdateField(true);
    EXPECT_EQ(Shown("Plain"), "Ends in 42s!");
    plain->OverrideAffixes("Left:", std::nullopt);
    plain->UpdateField(true);
    EXPECT_EQ(Shown("Plain"), "Left: 42s!");

    // The target stands while the window is off: 42.5 - 2 = 40.5 s are left, but the old text
    // remains until UpdateField writes 40s.
    Find("Ui/Window")->SetActive(false);
    RunFor(2);
    Find("Ui/Window")->SetActive(true);
    EXPECT_EQ(Shown("Plain"), "Left: 42s!") << "an inactive counter writes nothing";
    plain->UpdateField();
    EXPECT_EQ(Shown("Plain"), "Left: 40s!");

    plain->On([&] { ++finished; });
    // A past moment ends the counter inside Set, even with false as the second argument: the
    // callback has come and the text is empty before another frame runs.
    plain->Set(In(-5), false);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(plain->IsRunning());
    EXPECT_EQ(Shown("Plain"), "");
}

TEST_F(CountersTest, ACountdownLabelCountsWhileItsWindowIsShownAndCallsBackWhenItsTimeComes) {
    const Ref<CountdownLabel> countdown = Find<CountdownLabel>("Ui/Window/Countdown");
    int done = 0;
    // 65.5 s show as 01:05. After 1 + 65 seconds the moment is half a second past, and the text
    // rests at 00:00 instead of going below.
    countdown->SetTime(In(65.5), [&] { ++done; });
    EXPECT_EQ(Shown("Countdown"), "01:05");
    RunFor(1);
    EXPECT_EQ(Shown("Countdown"), "01:04");
    RunFor(65);
    EXPECT_EQ(Shown("Countdown"), "00:00");
    EXPECT_EQ(done, 1);
    RunFor(2);
    EXPECT_EQ(done, 1);

    countdown->SetTime(In(10.5), [&] { ++done; });
    // The text is noted a second after closing, since the check is that it stands still from then
    // on. The 1 + 15 seconds go past the 10.5, so a count still running would have called back.
    Find<Kelmaro::Common::GUI::Window>("Ui/Window")->SetActive(false);
    RunFor(1);
    const std::string hidden = Shown("Countdown");
    RunFor(15);
    EXPECT_EQ(Shown("Countdown"), hidden) << "a hidden window's count stops";
    EXPECT_EQ(done, 1) << "a stopped count never calls back";
}

TEST_F(CountersTest, ACountdownLabelOutsideAnyWindowIsAnError) {
    // The label here has no Window above it. Its fault turns up among the logged errors once a
    // frame has run, and is not thrown into the test.
    LoadScene(R"([{"name": "Lonely", "components": {"RectTransform": {}, "Text": {},
        "CountdownLabel": {}}}])",
              "Second");
    RunFrames(1);
    const std::vector<std::string> errors = TakeErrors();
    // ASSERT rather than EXPECT, because errors[0] below does not exist in an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("needs a Window"));
}

} // namespace
