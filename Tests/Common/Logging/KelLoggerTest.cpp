/*
 * Drives the logger through a headless engine and compares what reaches the engine's log, the list
 * of errors, the logger's own buffer and the log file. Lines are formatted and filtered by the
 * LoggerParameters component of the loaded scene, or by defaults when there is none. With
 * _logToFile on they are also buffered until FlushLogs or the component's flush routine appends
 * them to a file. The buffer is shared by all calls and emptied by a new boot. Tests that compare
 * logged lines call TakeLogged first, to drop what was logged before their own calls.
 */
#include "_KelmaroCommon/Scripts/Logging/KelLogger.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Probe.h"
#include "_KelmaroCommon/Scripts/Logging/LoggerParameters.h"

#include <filesystem>

using namespace Engine;
using Kelmaro::Common::KelLogger;
using Kelmaro::Common::KelLoggerCore;
using Kelmaro::Common::LoggerParameters;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

static_assert(Kelmaro::Common::DebugLogBuild, "these tests need the logger's calls built in");

namespace {

class KelLoggerTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { types.Add<LoggerParameters>(); }

    void SetUp() override {
        EngineTest::SetUp();
        // Frame 120 then falls at 4.5 s of game time.
        host->frameSeconds = 4.5 / 120;
    }

    void LoadParameters(std::string_view parameters) {
        LoadScene(fmt::format(R"([{{"name": "Logging", "components": {{"LoggerParameters": {}}}}},
                                  {{"name": "Context", "components": {{"Probe": {{}}}}}}])",
                              parameters));
    }

    void RunToFrame(int frame) {
        // Frames may have passed while loading, so only the difference is run; the target has to
        // lie ahead of the current frame.
        RunFrames(frame - Time::frameCount());
        ASSERT_EQ(Time::frameCount(), frame);
    }

    /// The lines logged since the last call.
    std::vector<std::string> TakeLogged() { return std::exchange(logged, {}); }
};

TEST_F(KelLoggerTest, ALineShowsFrameTimeTagAndMessageAndIsBufferedBehindItsLevel) {
    LoadParameters(R"({"_logToFile": true, "_logFileName": "Logs/game.log"})");
    RunToFrame(120);
    ASSERT_NEAR(Time::time(), 4.5f, 1e-4f);
    TakeLogged();

    KelLogger::Log("UI", "hello");
    KelLogger::LogWarning("AI", "slow");
    KelLogger::LogError("broken");
    EXPECT_THAT(TakeLogged(), ElementsAre("[120]004.50: [UI]hello", "[120]004.50: [AI]slow", "[120]004.50: broken"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[120]004.50: broken"));
    // The buffer adds the level, padded to five characters so that the lines stay aligned.
    EXPECT_THAT(
        KelLoggerCore::bufferedLines(),
        ElementsAre("Log  :[120]004.50: [UI]hello", "Warn :[120]004.50: [AI]slow", "Error:[120]004.50: broken"));
}

TEST_F(KelLoggerTest, WithoutParametersEveryTagPassesInTheDefaultFormatAndNothingIsBuffered) {
    // Frame 40 at 0.0375 s each is 1.5 s, shown as 001.50.
    RunToFrame(40);
    TakeLogged();
    KelLogger::Log("UI", "hello");
    KelLogger::LogWarning("plain");
    EXPECT_THAT(TakeLogged(), ElementsAre("[40]001.50: [UI]hello", "[40]001.50: plain"));
    EXPECT_THAT(KelLoggerCore::bufferedLines(), IsEmpty());
    EXPECT_EQ(LoggerParameters::LogFormat(), LoggerParameters::DEFAULT_LOG_FORMAT);
}

TEST_F(KelLoggerTest, EachFormTakesItsLevelTagAndContextAndTheOneArgumentUntaggedFormsDropTheirMessage) {
    // {1} is the tag in its brackets and {2} the message. Without frame and time the lines do not
    // depend on when they are logged.
    LoadParameters(R"({"_logFormat": "{1}{2}", "_logToFile": true, "_logFileName": "Logs/game.log"})");
    const Ref<Probe> context = Find<Probe>("Context");
    TakeLogged();

    // Log and LogException leave no line when given a single argument, while LogWarning("plain")
    // and LogError("broken") in the tests above do.
    KelLogger::Log("dropped");
    KelLogger::Log(42);
    KelLogger::LogException(std::runtime_error("dropped too"));
    KelLogger::Log("UI", 42);
    KelLogger::Log("UI", *context);
    KelLogger::Log("linked", context.get());
    KelLogger::Log("UI", "linked", context.get());
    KelLogger::Log(7, context.get());
    KelLogger::Log("UI", 7, context.get());
    KelLogger::LogWarning("warned", context.get());
    KelLogger::LogWarning("UI", "warned", context.get());
    KelLogger::LogError("failed", context.get());
    KelLogger::LogException("UI", std::runtime_error("boom"));
    KelLogger::LogException(std::runtime_error("bang"), context.get());

    // The engine puts this link after the line. An exception's text ends in a line break, so there
    // the link follows the break.
    const std::string linked = R"( [Probe "Context"])";
    EXPECT_THAT(TakeLogged(),
                ElementsAre("[UI]42", "[UI]Context (Probe)", "linked" + linked, "[UI]linked" + linked, "7" + linked,
                            "[UI]7" + linked, "warned" + linked, "[UI]warned" + linked, "failed" + linked,
                            "[UI]Exception caught:boom\n", "Exception caught:bang\n" + linked));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("failed" + linked, "[UI]Exception caught:boom\n", "Exception caught:bang\n" + linked));
    // The buffer keeps the line without the engine's link to the object.
    EXPECT_THAT(KelLoggerCore::bufferedLines(),
                ElementsAre("Log  :[UI]42", "Log  :[UI]Context (Probe)", "Log  :linked", "Log  :[UI]linked", "Log  :7",
                            "Log  :[UI]7", "Warn :warned", "Warn :[UI]warned", "Error:failed",
                            "Error:[UI]Exception caught:boom\n", "Error:Exception caught:bang\n"));
}

struct FilterCase {
    std::string parameters;
    std::vector<std::string> kept;
};

TEST_F(KelLoggerTest, TheFilterListDropsExactlyTheTagsOnIt) {
    // Tags match exactly: ui, a trailing blank or added brackets do not filter UI. An empty entry
    // stands for lines without a tag, so it drops c and d, while an empty list filters nothing.
    const std::vector<FilterCase> cases{
        {R"({"_logFormat": "{1}{2}"})", {"[UI]a", "[AI]b", "c", "d"}},
        {R"({"_logFormat": "{1}{2}", "_tagFilter": []})", {"[UI]a", "[AI]b", "c", "d"}},
        {R"({"_logFormat": "{1}{2}", "_tagFilter": ["UI"]})", {"[AI]b", "c", "d"}},
        {R"({"_logFormat": "{1}{2}", "_tagFilter": ["ui", "UI ", "[UI]"]})", {"[UI]a", "[AI]b", "c", "d"}},
        {R"({"_logFormat": "{1}{2}", "_tagFilter": [""]})", {"[UI]a", "[AI]b"}},
        {R"({"_logFormat": "{1}{2}", "_tagFilter": ["AI", "UI", ""]})", {}},
    };
    for (const FilterCase& row : cases) {
        SCOPED_TRACE(row.parameters);
        Boot();
        LoadParameters(row.parameters);
        const Ref<Probe> context = Find<Probe>("Context");
        TakeLogged();
        KelLogger::Log("UI", "a");
        KelLogger::Log("AI", "b");
        KelLogger::Log("c", context.get());
        KelLogger::LogWarning("d");
        std::vector<std::string> lines = TakeLogged();
        for (std::string& line : lines) {
            // Cuts off the link to the context, which starts at the first blank followed by a
            // bracket. Lines without one stay whole, since find gives npos, and the bracket of a
            // tag has no blank before it.
            line = line.substr(0, line.find(" ["));
        }
        EXPECT_EQ(lines, row.kept);
    }
}

TEST_F(KelLoggerTest, FlushingAppendsTheBufferedLinesToTheFileAndEmptiesTheBuffer) {
    LoadParameters(R"({"_logFormat": "{2}", "_logToFile": true, "_logFileName": "Logs/game.log"})");
    const std::filesystem::path file = data.path() / "Logs/game.log";

    KelLogger::FlushLogs("Logs/game.log");
    EXPECT_FALSE(std::filesystem::exists(file)) << "an empty buffer writes nothing";
    KelLogger::Log("UI", "one");
    KelLogger::LogWarning("two");
    KelLogger::FlushLogs("Logs/game.log");
    KelLogger::Log("UI", "three");
    KelLogger::FlushLogs("Logs/game.log");
    EXPECT_EQ(data.Read("Logs/game.log"), "Log  :one\nWarn :two\nLog  :three\n");
    EXPECT_THAT(KelLoggerCore::bufferedLines(), IsEmpty());

    KelLogger::Log("UI", "kept");
    // The path leads out of the data folder and the write fails, so the buffer may be emptied only
    // after a write has succeeded.
    EXPECT_THROW(KelLogger::FlushLogs("../outside.log"), Error);
    EXPECT_THAT(KelLoggerCore::bufferedLines(), ElementsAre("Log  :kept")) << "a failed write loses nothing";

    Boot();
    EXPECT_THAT(KelLoggerCore::bufferedLines(), IsEmpty()) << "a new boot starts with an empty buffer";
}

TEST_F(KelLoggerTest, TheFlushRoutineWritesAtItsIntervalUntilTheParametersAreDisabled) {
    // Quarter-second frames make the interval of 1 s four frames long: after 0.75 s nothing is
    // written yet, and after 1.25 s the first write has happened.
    host->frameSeconds = 0.25;
    LoadParameters(R"({"_logFormat": "{2}", "_logToFile": true, "_logFileName": "game.log", "_flushInterval": 1})");
    const Ref<LoggerParameters> parameters = Find<LoggerParameters>("Logging");
    parameters->StartCoroutine(parameters->FlushRoutine());

    KelLogger::Log("UI", "first");
    RunFor(0.75);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "game.log"));
    RunFor(0.5);
    EXPECT_EQ(data.Read("game.log"), "Log  :first\n");

    KelLogger::Log("UI", "second");
    // Disabling does not cut the wait short: second is still written when it ends, and the routine
    // stops there, so third stays out of the file.
    parameters->enabled(false);
    RunFor(1);
    EXPECT_EQ(data.Read("game.log"), "Log  :first\nLog  :second\n") << "the wait under way still ends in a write";
    KelLogger::Log("UI", "third");
    RunFor(3);
    EXPECT_EQ(data.Read("game.log"), "Log  :first\nLog  :second\n");
}

TEST_F(KelLoggerTest, AFormatThatCannotBeFilledFailsTheSceneLoad) {
    try {
        // The placeholder lacks its closing brace. The error is caught by hand, not with
        // EXPECT_THROW, so that its message can be searched for the field's name.
        LoadParameters(R"({"_logFormat": "{0:000.00"})");
        ADD_FAILURE() << "the scene loaded";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("_logFormat"));
    }
    TakeErrors();
}

} // namespace
