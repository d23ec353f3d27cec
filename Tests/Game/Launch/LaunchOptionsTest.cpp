/*
 * Runs LaunchOptions on made-up command lines and checks the exit code, the printed text and the
 * values kept. The local Parse helper builds the argument array and captures both output streams;
 * an exit code means that the program should end, and an empty one that it should go on.
 */
#include "_Game/Launch/LaunchOptions.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

struct BadCommandLine {
    std::vector<std::string> arguments;
    std::string message;
};

/// Parses the arguments after the program's name; returns the exit code, and what went to either stream.
std::pair<std::optional<int>, std::string> Parse(Kelmaro::LaunchOptions& options, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "plonkyhopper");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) {
        // The pointers lead into the strings of arguments, so the program's name has to be
        // inserted before this loop; a later insertion could move the strings.
        argv.push_back(argument.c_str());
    }
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const std::optional<int> exitCode = options.Parse(int(argv.size()), argv.data(), "The game.");
    std::string printed = testing::internal::GetCapturedStdout();
    printed += testing::internal::GetCapturedStderr();
    return {exitCode, printed};
}

TEST(LaunchOptions, ABadCommandLineGivesOneClearMessageAndAFailure) {
    // The message must name what was wrong: the option for a seed that is no number, but the value
    // for a missing folder.
    for (const BadCommandLine& bad : std::vector<BadCommandLine>{
             {{"--frobnicate"}, "--frobnicate"},
             {{"--seed", "twelve"}, "--seed"},
             {{"--content-dir", "/no/such/folder"}, "/no/such/folder"},
             {{"stray"}, "stray"},
         }) {
        Kelmaro::LaunchOptions options;
        const auto [exitCode, printed] = Parse(options, bad.arguments);
        ASSERT_TRUE(exitCode.has_value()) << bad.arguments.front();
        EXPECT_NE(*exitCode, 0) << bad.arguments.front();
        EXPECT_THAT(printed, HasSubstr(bad.message));
    }
}

TEST(LaunchOptions, HelpEndsWellAndGoodOptionsAreKept) {
    Kelmaro::LaunchOptions help;
    const auto [helpCode, helpText] = Parse(help, {"--help"});
    EXPECT_EQ(helpCode, std::optional<int>(0));
    for (const char* option : {"--data-dir", "--content-dir", "--seed"}) {
        EXPECT_THAT(helpText, HasSubstr(option));
    }

    TemporaryFolder folder;
    Kelmaro::LaunchOptions options;
    const auto [exitCode, printed] =
        Parse(options, {"--data-dir", folder.path().string(), "--content-dir", folder.path().string(), "--seed", "42"});
    // No exit code means that launching goes on; the printed text is shown if parsing failed
    // instead.
    EXPECT_EQ(exitCode, std::nullopt) << printed;
    EXPECT_EQ(options.dataFolder, folder.path());
    EXPECT_EQ(options.contentFolder, folder.path());
    EXPECT_EQ(options.seed, std::optional<uint64_t>(42));
}

} // namespace
