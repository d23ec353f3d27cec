/*
 * One executable plays both sides of the kill test. With --child it becomes the game that saves,
 * and its exit code is that of SavingGame::Run. Without it, it settles on an empty data folder and
 * passes KillRun the path of this same executable, the game's arguments, an error log and the
 * seed. The figures that come back decide the exit code and whether the log and a temporary folder
 * are deleted.
 */
#include "Tools/Kills/KillRun.h"
#include "Tools/Kills/SavingGame.h"
#include "_Game/Launch/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <limits>

int main(int argc, char** argv) {
    Kelmaro::LaunchOptions launch;
    int kills = 200;
    int longestDelay = 150;
    bool child = false;
    int flushes = -1;
    // Refuses negative numbers for --kills and --longest-delay. --flushes goes without this check
    // because a negative count there means no end.
    const CLI::Validator count = CLI::Range(0, std::numeric_limits<int>::max()).description("");
    if (const std::optional<int> exitCode = launch.Parse(
            argc, argv,
            "Kills the headless game with SIGKILL while it saves, again and again on one data folder, and checks that "
            "every next start loads a whole state no older than the last flush that finished. Prints the figures.",
            [&](CLI::App& app) {
                app.add_option("--kills", kills, "How many times to kill it")->type_name("N")->check(count);
                app.add_option("--longest-delay", longestDelay,
                               "Kill at a random moment up to this many milliseconds after its first flush")
                    ->type_name("MS")
                    ->check(count);
                app.add_flag("--child", child, "Be the game that saves, reporting each flush on standard output");
                app.add_option("--flushes", flushes,
                               "As the game that saves: flush this many times, or forever if "
                               "negative");
            })) {
        return *exitCode;
    }
    try {
        if (child) {
            // No temporary folder stands in here: a start can show what the killed one left only
            // if both are given the same folder.
            if (!launch.dataFolder) {
                fmt::print(stderr, "kills: the game that saves needs --data-dir\n");
                return EXIT_FAILURE;
            }
            return Kills::SavingGame(*launch.dataFolder, launch.contentFolder, launch.seed.value_or(1)).Run(flushes);
        }
        std::filesystem::path folder;
        if (launch.dataFolder) {
            folder = *launch.dataFolder;
            // The existence test comes first because is_empty throws on a missing path. Saves
            // already in the folder would be mistaken for state that this run wrote.
            if (std::filesystem::exists(folder) && !std::filesystem::is_empty(folder)) {
                fmt::print(stderr, "kills: {} must be empty or missing\n", folder.string());
                return EXIT_FAILURE;
            }
        } else {
            // mkdtemp overwrites the X's in place, so it needs a writable buffer, and afterwards
            // `pattern` holds the real path.
            std::string pattern = (std::filesystem::temp_directory_path() / "kills-XXXXXX").string();
            if (!mkdtemp(pattern.data())) {
                fmt::print(stderr, "kills: no data folder could be made\n");
                return EXIT_FAILURE;
            }
            folder = pattern;
        }
        const uint64_t seed = launch.seed.value_or(1);
        // For a temporary folder "/tmp/kills-ab12cd" this is "/tmp/kills-ab12cd.errors.log",
        // outside the folder, so remove_all does not take it and it has a removal of its own.
        const std::filesystem::path errorLog = folder.string() + ".errors.log";
        // The link names the running binary on Linux whatever the working directory or argv[0] is.
        Kills::KillRun run(std::filesystem::read_symlink("/proc/self/exe"),
                           {"--data-dir", folder.string(), "--content-dir", launch.contentFolder.string(), "--seed",
                            std::to_string(seed)},
                           errorLog, seed);
        const Kills::KillFigures figures = run.Run(kills, longestDelay);
        fmt::print("{}", figures.ToText());
        if (figures.passed()) {
            std::filesystem::remove(errorLog);
        }
        // A folder the caller named is kept even after a pass; one made here is kept after a
        // fault, so that its files can be looked at.
        if (!launch.dataFolder && figures.passed()) {
            std::filesystem::remove_all(folder);
        } else {
            fmt::print("data folder {}\n", folder.string());
        }
        return figures.passed() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kills: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
