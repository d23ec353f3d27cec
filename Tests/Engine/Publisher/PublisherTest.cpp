/*
 * Exercises rewarded ads through taps on a real canvas, and analytics through the three places an
 * event reaches: memory, the log and a JSON lines file in the data folder. The ad tests collect
 * callbacks and game presses in one list, so both their order and any press that slips through can
 * be checked. The analytics tests send numbered, padded events, then read the files back to see
 * which were kept. Booting again within a test stands for a new application: ad readiness and
 * events in memory start afresh, while the file stays.
 */
#include "Engine/Publisher/Ads.h"
#include "Engine/Publisher/Analytics.h"
#include "Engine/Publisher/RewardedAdCard.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Tests/Engine/Ui/UiFixture.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>
#include <sys/resource.h>

using namespace Engine;
using namespace Engine::Publisher;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A game screen with one button in the middle, under which the ad's close button lies.
class RewardedAds : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LoadCanvas(R"([{"name": "Play", "components": {"RectTransform": {"size": [1080, 1920]}, "Image": {},
                        "Button": {}}}])");
        // A press that got past the ad card would show up in calls as "game button".
        Find<Button>("Ui/Play")->onClick.Add([this] { calls.push_back("game button"); });
    }

    // Returns whether the ad was accepted. A refused show must leave both callbacks uncalled,
    // which the tests see as nothing added to calls.
    bool Show(std::string_view placement = "Revive") {
        return Ads::TryShowRewarded(
            placement, [this] { calls.push_back("rewarded"); }, [this] { calls.push_back("closed"); });
    }

    // Find throws for a path that does not exist, so the tests run frames after Show before asking
    // for a part of the card.
    static Vector2 OnScreen(std::string_view path) {
        return Vector2(Find(path)->transform().As<RectTransform>()->worldCenter());
    }

    std::string Countdown() const { return Find<Text>("Rewarded Ad/Card/Countdown")->text(); }

    // Everything that happened, in order. The order matters: a reward must come before the close
    // of the same ad.
    std::vector<std::string> calls;
};

TEST_F(RewardedAds, ClosingRewardsOnlyAfterTheFullCountdown) {
    const struct {
        double secondsShown;
        // The countdown lasts three seconds: 2.5 falls short, 3 is just enough, and 10 shows that
        // waiting longer still rewards only once.
        std::vector<std::string> expected;
    } cases[] = {{0, {"closed"}}, {2.5, {"closed"}}, {3, {"rewarded", "closed"}}, {10, {"rewarded", "closed"}}};
    for (const auto& shown : cases) {
        calls.clear();
        ASSERT_TRUE(Show()) << shown.secondsShown;
        RunFrames();
        // Taken while the card exists, because the same spot is tapped again after the card is
        // gone.
        const Vector2 close = OnScreen("Rewarded Ad/Card/Close");
        Tap(OnScreen("Rewarded Ad/Card/Notice"));
        EXPECT_THAT(calls, IsEmpty()) << "the ad covers the game and only its close button ends it";
        RunFor(shown.secondsShown);
        Tap(close);
        EXPECT_EQ(calls, shown.expected) << shown.secondsShown;
        EXPECT_FALSE(Ads::IsShowing());
        // The card object is looked for only after more frames, whereas IsShowing must already be
        // false straight after the tap.
        RunFrames();
        EXPECT_THROW(Find("Rewarded Ad"), std::exception) << "the card is gone";
        Tap(close);
        EXPECT_EQ(calls.back(), "game button") << "the game takes presses again";
    }
}

TEST_F(RewardedAds, TheCountdownRunsOnRealTimeWhateverTheTimeScale) {
    // Scaled time now stands still, so a countdown that followed it would stay at 3.
    Time::timeScale(0);
    ASSERT_TRUE(Show("Double reward"));
    RunFrames();
    EXPECT_EQ(Find<Text>("Rewarded Ad/Card/Placement")->text(), "Double reward");
    EXPECT_EQ(Countdown(), "Reward in 3");
    RunFor(1.5);
    // With 1.5 seconds left the text says 2, as the remaining time is rounded up. The next 1.6
    // seconds bring the total to 3.1, past the end.
    EXPECT_EQ(Countdown(), "Reward in 2");
    RunFor(1.6);
    EXPECT_EQ(Countdown(), "Reward earned");
    Tap(OnScreen("Rewarded Ad/Card/Close"));
    EXPECT_THAT(calls, ElementsAre("rewarded", "closed"));
}

TEST_F(RewardedAds, NoAdIsShownWhenNoneIsReadyOrOneIsOnScreen) {
    Ads::SetRewardedReady(false);
    EXPECT_FALSE(Ads::IsRewardedReady());
    EXPECT_FALSE(Show());
    // Longer than a whole countdown, to show that a refused ad does not turn up later or call
    // back.
    RunFor(4);
    EXPECT_FALSE(Ads::IsShowing());
    EXPECT_THROW(Find("Rewarded Ad"), std::exception);

    Ads::SetRewardedReady(true);
    ASSERT_TRUE(Show("Revive"));
    EXPECT_FALSE(Show("Double reward")) << "one at a time";
    RunFor(3.5);
    // Closes the card by a direct call instead of a tap; the callbacks must come the same way.
    Find<RewardedAdCard>("Rewarded Ad")->Close();
    EXPECT_THAT(calls, ElementsAre("rewarded", "closed")) << "the refused show added nothing";

    // Cleared just before Boot, so that a true value afterwards can only come from the new start.
    Ads::SetRewardedReady(false);
    Boot();
    EXPECT_TRUE(Ads::IsRewardedReady()) << "a new application starts with an ad ready";
}

TEST_F(RewardedAds, TheClosedCallbackMayShowTheNextAd) {
    // The reward callback is left empty. For the inner Show to succeed, the first ad must have
    // stopped counting as showing before its closed callback runs.
    ASSERT_TRUE(Ads::TryShowRewarded("Revive", {}, [this] {
        calls.push_back("first closed");
        EXPECT_TRUE(Show("Double reward"));
    }));
    RunFrames();
    Tap(OnScreen("Rewarded Ad/Card/Close"));
    EXPECT_THAT(calls, ElementsAre("first closed"));
    EXPECT_TRUE(Ads::IsShowing());
    // The second ad has a countdown of its own, so it needs the full three seconds before closing
    // earns the reward.
    RunFor(3);
    Tap(OnScreen("Rewarded Ad/Card/Close"));
    EXPECT_THAT(calls, ElementsAre("first closed", "rewarded", "closed"));
}

/// While it lives, no file of this process may grow past `bytes`, as if the disk filled up there.
class FileSizeLimit {
public:
    // The limit is on a file's total size, not on the bytes added, so callers start from the
    // current size. It covers the whole process, so the object should live only around the writes
    // under test.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Without this, the write that crosses the limit ends the process instead of failing.
        _signal = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. An ordinary process cannot raise its hard limit again,
        // so lowering that would make the restore in the destructor fail.
        const rlimit limited{.rlim_cur = bytes, .rlim_max = _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // A copy would restore the saved limit and handler a second time, possibly while another limit
    // is in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    // The limit goes back before the signal handler, so at no moment can a write hit the limit
    // with the default, process-ending action in place.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _signal);
    }

private:
    rlimit _before{};
    void (*_signal)(int) = nullptr;
};

class AnalyticsEvents : public EngineTest {
protected:
    /// The lines of a file in the data folder, each read as JSON; none when there is no such file.
    std::vector<nlohmann::ordered_json> Lines(std::string_view name) const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream file(data.path() / name);
        for (std::string line; std::getline(file, line);) {
            // The ordered type keeps keys as they stand in the file. A line cut short makes parse
            // throw, which the test of the full disk relies on.
            lines.push_back(nlohmann::ordered_json::parse(line));
        }
        return lines;
    }

    /// How many times the log said that events are not being written.
    int NotWrittenWarnings() const {
        // Counts over everything in logged, so a test clears that list before the writes it wants
        // to judge.
        return static_cast<int>(std::ranges::count_if(
            logged, [](const std::string& line) { return line.find("not written") != std::string::npos; }));
    }

    // The number tells the events apart when they are read back. The padding makes each line
    // longer than 200 bytes, so files fill sooner and a line cannot fit into the 100 bytes that
    // the full-disk test leaves.
    static void Step(int number) {
        Analytics::MissionStep({.missionType = "Regular", .missionName = "World 1", .missionID = "0"},
                               {{"number", number}, {"padding", std::string(200, 'x')}});
    }
};

TEST_F(AnalyticsEvents, EachEventIsLoggedOnceAndKeptWithItsParametersInOrder) {
    const Analytics::Mission mission{.isTutorial = true,
                                     .missionType = "Regular",
                                     .missionName = "World 3",
                                     .missionID = "2",
                                     .missionAttempt = 4,
                                     .score = 0};
    const Values extra = {{"KilledEnemies", std::string("7")}, {"TotalGoldGathered", 15}};
    // Drops what was logged before, so that the three lines counted below belong to the three
    // events.
    logged.clear();
    Analytics::MissionStarted(mission);
    Analytics::MissionFailed(mission, extra);
    Analytics::FeatureUnlocked("Player Attack upgraded to level 2", "Stat", {{"level", 2}});

    const std::vector<Analytics::Event>& events = Analytics::events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "mission_started");
    // The score is set in the mission but is not part of a start event. The failed event below has
    // it, between missionID and missionAttempt, with the extra values last.
    EXPECT_EQ(events[0].parameters, (Values{{"isTutorial", true},
                                            {"missionType", std::string("Regular")},
                                            {"missionName", std::string("World 3")},
                                            {"missionID", std::string("2")},
                                            {"missionAttempt", 4}}));
    EXPECT_EQ(events[1].name, "mission_failed");
    EXPECT_EQ(events[1].parameters, (Values{{"isTutorial", true},
                                            {"missionType", std::string("Regular")},
                                            {"missionName", std::string("World 3")},
                                            {"missionID", std::string("2")},
                                            {"score", 0},
                                            {"missionAttempt", 4},
                                            {"KilledEnemies", std::string("7")},
                                            {"TotalGoldGathered", 15}}));
    EXPECT_EQ(events[2].parameters, (Values{{"featureName", std::string("Player Attack upgraded to level 2")},
                                            {"featureType", std::string("Stat")},
                                            {"level", 2}}));

    ASSERT_EQ(logged.size(), 3u) << "one line each";
    EXPECT_THAT(logged[0], testing::HasSubstr("mission_started isTutorial=True missionType=Regular"));
    EXPECT_THAT(logged[1], testing::HasSubstr("KilledEnemies=7 TotalGoldGathered=15"));

    Boot();
    EXPECT_THAT(Analytics::events(), IsEmpty()) << "nothing is kept from one application to the next";
}

TEST_F(AnalyticsEvents, ALongSessionKeepsOnlyItsLatestEventsInMemory) {
    constexpr int Sent = 5 * static_cast<int>(Analytics::MostKeptEvents) + 3;
    for (int number = 0; number < Sent; ++number) {
        Step(number);
    }
    const std::vector<Analytics::Event>& events = Analytics::events();
    // The list may grow to twice MostKeptEvents, so old events can be dropped in bulk rather than
    // one at each new event.
    EXPECT_GE(events.size(), Analytics::MostKeptEvents);
    EXPECT_LE(events.size(), 2 * Analytics::MostKeptEvents);
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        const auto number =
            std::ranges::find(events[i].parameters, std::string("number"), &std::pair<std::string, Value>::first);
        ASSERT_NE(number, events[i].parameters.end());
        // Numbers run from 0 to Sent - 1. With 10 events kept, index 9 must hold Sent - 1 and
        // index 0 must hold Sent - 10, which also rules out gaps.
        EXPECT_EQ(number->second, Value(Sent - static_cast<int>(events.size() - i))) << "the latest, in order";
    }
}

TEST_F(AnalyticsEvents, EachEventIsOneJsonLineOfTheDataFolderWithItsParametersInOrder) {
    Analytics::MissionCompleted({.isTutorial = false,
                                 .missionType = "Regular",
                                 .missionName = "World 1",
                                 .missionID = "0",
                                 .missionAttempt = 2,
                                 .score = 0},
                                {{"TotalGoldGathered", 21}, {"KilledEnemies", std::string("99")}});
    // 0.5 is exact in a float as well as in a double, so it can be compared with the parsed JSON
    // without a tolerance.
    Analytics::FeatureUnlocked("Player Attack upgraded to level 2", "Stat", {{"share", 0.5f}});

    const auto expected = nlohmann::ordered_json::parse(R"([
        {"event": "mission_completed", "parameters": {"isTutorial": false, "missionType": "Regular",
         "missionName": "World 1", "missionID": "0", "score": 0, "missionAttempt": 2, "TotalGoldGathered": 21,
         "KilledEnemies": "99"}},
        {"event": "feature_unlocked", "parameters": {"featureName": "Player Attack upgraded to level 2",
         "featureType": "Stat", "share": 0.5}}])");
    const std::vector<nlohmann::ordered_json> lines = Lines(Analytics::FileName);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], expected[0]);
    EXPECT_EQ(lines[1], expected[1]);
    EXPECT_EQ(lines[0].dump(), expected[0].dump()) << "the parameters keep their order";

    // The two lines from before stay in the data folder, and the next event makes three.
    Boot();
    Step(1);
    EXPECT_EQ(Lines(Analytics::FileName).size(), 3u) << "a new application adds to the file";
}

TEST_F(AnalyticsEvents, AFullFileMovesAsideAndTheTwoFilesStayWithinTheirBound) {
    // file_size throws when the file is missing, so the loop below also requires that a current
    // file exists after every event, even right after the move.
    const auto size = [this](std::string_view name) { return std::filesystem::file_size(data.path() / name); };
    int written = 0;
    while (!std::filesystem::exists(data.path() / Analytics::OlderFileName)) {
        Step(++written);
        ASSERT_LE(size(Analytics::FileName), Analytics::MaxFileBytes);
    }
    // The older file appears when an event no longer fits: that event opens the new file, and all
    // earlier ones are in the older file.
    const uintmax_t firstFull = size(Analytics::OlderFileName);
    EXPECT_LE(firstFull, Analytics::MaxFileBytes);
    // A file is moved only when the next line would cross the bound, so the unused space is less
    // than one line, which is taken to be under 400 bytes.
    EXPECT_GT(firstFull + 400, Analytics::MaxFileBytes) << "the file was used up to its bound";
    const int perFile = written - 1;
    // Enough to force a second move. If ten events fit in a file, the first loop ends at 11 and
    // this one at 23: the older file then holds 11 to 20, the newer 21 to 23, and 1 to 10 are
    // gone.
    for (int i = 0; i < perFile + 2; ++i) {
        Step(++written);
    }
    EXPECT_LE(size(Analytics::FileName), Analytics::MaxFileBytes);
    EXPECT_LE(size(Analytics::OlderFileName), Analytics::MaxFileBytes);
    const std::vector<nlohmann::ordered_json> older = Lines(Analytics::OlderFileName);
    const std::vector<nlohmann::ordered_json> newer = Lines(Analytics::FileName);
    ASSERT_FALSE(older.empty());
    ASSERT_FALSE(newer.empty());
    EXPECT_EQ(newer.back()["parameters"]["number"], written) << "the newest event is kept";
    EXPECT_EQ(older.back()["parameters"]["number"].get<int>() + 1, newer.front()["parameters"]["number"].get<int>())
        << "no event is lost between the files";
    EXPECT_GT(older.front()["parameters"]["number"].get<int>(), 1) << "the oldest file was dropped";
}

TEST_F(AnalyticsEvents, AFileThatCannotBeWrittenCostsNeitherTheEventNorThePlay) {
    // A directory with the file's name makes every attempt to open it for writing fail.
    std::filesystem::create_directories(data.path() / Analytics::FileName);
    logged.clear();
    Step(1);
    Step(2);
    ASSERT_EQ(Analytics::events().size(), 2u) << "the events are still kept";
    EXPECT_EQ(NotWrittenWarnings(), 1) << "one warning, not one per event";
    // The failure is reported as a warning and must not count as an error.
    EXPECT_THAT(TakeErrors(), IsEmpty());
    RunFrames(2);
}

TEST_F(AnalyticsEvents, ADiskThatFillsUpHalfwayThroughALineLeavesOnlyWholeLines) {
    Step(1);
    Step(2);
    const std::filesystem::path file = data.path() / Analytics::FileName;
    const uintmax_t before = std::filesystem::file_size(file);
    logged.clear();
    {
        // Room for 100 more bytes is less than one padded line, so a write can break off partway.
        // The enclosing block ends the limit before the file is examined.
        const FileSizeLimit full(before + 100);
        Step(3);
        Step(4);
    }
    EXPECT_EQ(std::filesystem::file_size(file), before) << "the part of the line that fitted is taken back";
    Step(5);
    std::vector<nlohmann::ordered_json> lines;
    ASSERT_NO_THROW(lines = Lines(Analytics::FileName)) << "every line is whole";
    // Events 1, 2 and 5 are in the file. Events 3 and 4 met the limit and are not written later,
    // though memory still has them.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["parameters"]["number"], 2);
    EXPECT_EQ(lines[2]["parameters"]["number"], 5) << "writing goes on once there is room again";
    EXPECT_EQ(NotWrittenWarnings(), 1);
    EXPECT_EQ(Analytics::events().size(), 5u) << "play kept every event";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
