#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace Kelmaro {

/// The command line that the game shares with the tools that boot it.
struct LaunchOptions {
    LaunchOptions();

    /// Returns an exit code when the program should end at once: it has printed the help, or what was wrong.
    /// `addOptions` lets a tool add its own.
    std::optional<int> Parse(int argc, const char* const* argv, const std::string& description,
                             const std::function<void(CLI::App&)>& addOptions = {});

    std::optional<std::filesystem::path> dataFolder;
    /// The source tree's, unless the command line names another.
    std::filesystem::path contentFolder;
    std::optional<uint64_t> seed;
};

} // namespace Kelmaro
