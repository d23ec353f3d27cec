/*
 * Does one of two jobs from the command line: prints the balance table of earlier reports, or
 * plays the game and prints its summary as one JSON line. Parsing can end the program before
 * either.
 */
#include "Tools/Playtest/BalanceTable.h"
#include "Tools/Playtest/Playthrough.h"
#include "Tools/Playtest/Shots.h"

#include <fmt/core.h>

#include <cstdio>

int main(int argc, char** argv) {
    Playtest::PlaytestOptions options;
    if (const std::optional<int> exitCode = options.Parse(argc, argv)) {
        return *exitCode;
    }
    if (options.shotsFolder && !Playtest::Shots::available()) {
        fmt::print(stderr, "playtest: drawing is not available in this build, so --shots cannot save pictures\n");
        return EXIT_FAILURE;
    }
    if (options.tableFolder) {
        try {
            Playtest::BalanceTable table(*options.tableFolder, options.launch.contentFolder);
            fmt::print("{}", table.Print());
            // Missed goals are told in words alone; the exit code still says success.
            fmt::print("{}\n", table.goalsMet ? "every goal holds" : "some goals are missed");
            return EXIT_SUCCESS;
        } catch (const std::exception& error) {
            fmt::print(stderr, "playtest: {}\n", error.what());
            return EXIT_FAILURE;
        }
    }
    try {
        Playtest::Summary summary;
        bool failed = false;
        {
            // The inner scope destroys the playthrough, and with it any temporary data folder,
            // before the summary is printed, so failures() must be read inside it.
            Playtest::Playthrough playthrough(std::move(options));
            summary = playthrough.Run();
            failed = !playthrough.failures().empty();
        }
        std::fflush(stderr);
        fmt::print("{}\n", summary.ToJson());
        // Lost levels do not fail a run.
        return failed || summary.errors > 0 || summary.stalls > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
