/*
 * Starts the game: the command line is parsed first, and a returned exit code ends the program
 * before any host is created. The host is declared before the application that is built on it, so
 * it is destroyed after it. Exceptions from set-up or from the run are printed and become a
 * failing exit code.
 */
#include "Engine/Host/Application.h"
#include "Engine/Host/SdlHost.h"
#include "_Game/Launch/LaunchOptions.h"
#include "_Game/Sources/Core/GameTypes.h"

#include <fmt/core.h>

int main(int argc, char** argv) {
    Kelmaro::LaunchOptions options;
    if (const std::optional<int> exitCode = options.Parse(argc, argv, "Plonky Hopper: hop, sling and fight.")) {
        return *exitCode;
    }
    try {
        Engine::SdlHost host({.organisation = "NimbrelWorks",
                              .title = "PlonkyHopper",
                              .dataFolder = options.dataFolder,
                              .seed = options.seed});
        Engine::Application application(host, options.contentFolder, Kelmaro::RegisterGameTypes);
        return application.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
