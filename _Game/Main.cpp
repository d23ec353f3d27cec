/*
 * Parses the options, builds the host and then the application on top of it, and runs the game.
 * Help or a bad option returns before the host exists; an exception that reaches main is printed
 * to stderr and gives EXIT_FAILURE.
 */
#include "Engine/Host/Application.h"
#include "Engine/Host/SdlHost.h"
#include "_Game/Launch/LaunchOptions.h"
#include "_Game/Sources/Core/GameTypes.h"

#include <cstdio>

int main(int argc, char** argv) {
    Kelmaro::LaunchOptions options;
    if (const std::optional<int> exitCode = options.Parse(argc, argv, "Plonky Hopper, a one-finger roguelite.")) {
        return *exitCode;
    }

    try {
        Engine::SdlHost host({"Kelmaro", "Plonky Hopper", options.dataFolder, options.seed});
        Engine::Application application(host, options.contentFolder, Kelmaro::RegisterGameTypes);
        return application.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
