/*
 * Reads the shared command line into the public fields, with the content folder preset by the
 * constructor to a path fixed at build time. Parse registers the shared options, then the
 * caller's, and only then parses, so both kinds appear in the help.
 */
#include "_Game/Launch/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace Kelmaro {

LaunchOptions::LaunchOptions() : contentFolder(PLONKY_CONTENT_FOLDER) {}

std::optional<int> LaunchOptions::Parse(int argc, const char* const* argv, const std::string& description,
                                        const std::function<void(CLI::App&)>& addOptions) {
    CLI::App app(description, std::filesystem::path(argv[0]).filename().string());
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("error: ") + error.what() + " (see --help)\n";
    });
    app.add_option("--data-dir", dataFolder, "Keep saved games and settings in this folder")->type_name("DIR");
    // The emptied description keeps the check's own text out of the help, beside DIR.
    app.add_option("--content-dir", contentFolder, "Load scenes, configuration, art and sound from this folder")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    app.add_option("--seed", seed, "Seed the random numbers: the same input then gives the same run")->type_name("N");
    if (addOptions) {
        addOptions(app);
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help as a ParseError too. `exit` prints the help or the
        // failure message and returns 0 for help, so only real errors give EXIT_FAILURE.
        return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return std::nullopt;
}

} // namespace Kelmaro
