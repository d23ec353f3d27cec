/*
 * Adds the playtest's own options to those of the game and stores what was given straight in the
 * fields. Kelmaro::LaunchOptions does the parsing and calls back to have the extra options
 * registered. Rules between options are declared here too, so playing levels, playing at random
 * and printing the table cannot be asked for together.
 */
#include "Tools/Playtest/PlaytestOptions.h"

#include <CLI/CLI.hpp>

#include <limits>
#include <map>
#include <string>

namespace Playtest {

std::optional<int> PlaytestOptions::Parse(int argc, const char* const* argv) {
    // Zero is accepted, which equals leaving the option out. The empty description keeps the huge
    // range out of the help text. The callback below holds this validator by reference, so it must
    // run before this function returns.
    const CLI::Validator count = CLI::Range(0, std::numeric_limits<int>::max()).description("");
    return launch.Parse(
        argc, argv,
        "Plays the game headless, as a person would, and sums up how it went. Without --seed it plays seed 1.",
        [this, &count](CLI::App& app) {
            CLI::Option* levelsOption =
                app.add_option("--levels", levels, "Play until this many levels have ended, shopping between them")
                    ->type_name("N")
                    ->check(count);
            // "20,200" becomes two entries. Their order and any repeats are sorted out by
            // Playthrough::Run, not here.
            app.add_option("--sample-at", sampleAt,
                           "Note the live objects, live entities and resident memory at the menu once this many "
                           "levels have ended; a list such as 20,200")
                ->type_name("N,...")
                ->delimiter(',')
                ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))
                ->needs(levelsOption);
            CLI::Option* monkeyOption =
                app.add_option("--monkey", monkeyFrames,
                               "Play this many frames at random: taps, drags, back presses, pauses, uneven frames")
                    ->type_name("FRAMES")
                    ->check(count);
            monkeyOption->excludes(levelsOption);
            // The words come from NameOf, so the command line and the summary use the same ones.
            // Mixed has no entry: it is what the field holds when the option is left out.
            const std::map<std::string, PlayStyle> styles{
                {std::string(NameOf(PlayStyle::Careless)), PlayStyle::Careless},
                {std::string(NameOf(PlayStyle::Careful)), PlayStyle::Careful}};
            app.add_option("--style", style,
                           "How to play levels: careless throws at random, skips every item and buys no upgrade; "
                           "careful aims, takes the best item it can pay for and shops. Without it, a mix")
                ->type_name("careless|careful")
                ->transform(CLI::CheckedTransformer(styles).description(""));
            // A folder is refused, while a file may exist already or not.
            app.add_option(
                   "--report", reportFile,
                   "Write one JSON line to this file for each level played: which level, how it ended, its "
                   "seconds, what the throws earned, the item picks, the fight turns, the bubble sets and enemies")
                ->type_name("FILE")
                ->check((!CLI::ExistingDirectory).description(""));
            app.add_option("--until-won", untilWon,
                           "Stop early once the level of this number, counting from 1, has been won")
                ->type_name("N")
                ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))
                ->needs(levelsOption);
            CLI::Option* tableOption =
                app.add_option("--table", tableFolder,
                               "Print the balance table of the reports and summaries in this folder, named "
                               "careful-SEED.jsonl and careful-SEED.json, careless-... alike, and play nothing")
                    ->type_name("DIR")
                    ->check(CLI::ExistingDirectory.description(""));
            // The table only reads finished reports, so asking for play at the same time is an
            // error.
            tableOption->excludes(levelsOption)->excludes(monkeyOption);
            app.add_option("--shots", shotsFolder, "Draw the game and save a picture of each screen and phase here")
                ->type_name("DIR")
                ->check((!CLI::ExistingFile).description(""));
        });
}

} // namespace Playtest
