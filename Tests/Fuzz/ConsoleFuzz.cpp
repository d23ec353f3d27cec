// The debug console's command line, typed into the booted game. The input is lines typed one after another; each is
// offered for completion and then run, with frames between, against the same game. Booting takes far longer than a
// line, so one game serves many inputs and is booted afresh, on an empty data folder, every RebootEvery inputs.
//
// Every line runs, or says in words what was wrong with it; no command crashes the game.

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Core/Event.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/HeadlessHost.h"
#include "Tests/Fuzz/FuzzSupport.h"
#include "_Game/Launch/LaunchOptions.h"
#include "_Game/Sources/Core/BootStrapper.h"
#include "_Game/Sources/Core/GameTypes.h"

#include <cstdlib>
#include <memory>

namespace {

constexpr int RebootEvery = 200;
constexpr size_t MostLines = 16;
constexpr int FramesPerLine = 2;
constexpr int MostBootFrames = 60 * 20;

/// The shipped game on the headless host.
class Game {
public:
    Game() {
        data.Empty();
        host.printedLevel.reset();
        application = std::make_unique<Engine::Application>(host, content, Kelmaro::RegisterGameTypes);
        Engine::Log::written().Add([this](Engine::LogLevel level, std::string_view line) {
            if (level != Engine::LogLevel::Info) {
                complaints.emplace_back(line);
            }
        });
        Kelmaro::BootStrapper::BootDone().Add(&listener, [this] { ++boots; });
        RunUntilBooted();
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            application->RunFrame();
        }
    }

    void RunUntilBooted() {
        const int before = boots;
        for (int frame = 0; frame < MostBootFrames && boots == before; ++frame) {
            application->RunFrame();
        }
        if (boots == before) {
            Fuzz::Fault("the game did not start within 20 seconds");
        }
    }

    static inline Fuzz::ScratchFolder data{"console-data"};
    const std::filesystem::path content = Kelmaro::LaunchOptions().contentFolder;
    Engine::HeadlessHost host{data.path()};
    std::unique_ptr<Engine::Application> application;
    Engine::Lifetime listener;
    int boots = 0;
    std::vector<std::string> complaints;
};

std::unique_ptr<Game> game;
int inputsRun = 0;

std::vector<std::string_view> Lines(std::string_view input) {
    std::vector<std::string_view> lines;
    while (!input.empty() && lines.size() < MostLines) {
        const size_t end = input.find('\n');
        lines.push_back(input.substr(0, end));
        input.remove_prefix(end == input.npos ? input.size() : end + 1);
    }
    return lines;
}

/// The first word, as the console reads it.
std::string CommandOf(std::string_view line) {
    std::string word;
    for (const char letter : line.substr(std::min(line.size(), line.find_first_not_of(" \t")))) {
        if (letter == ' ' || letter == '\t') {
            break;
        }
        if (letter != '"') {
            word += letter;
        }
    }
    return word;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == line.npos;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = Fuzz::AsText(data, size);
    Fuzz::RunningInput(input);
    if (!game || inputsRun++ % RebootEvery == 0) {
        game.reset();
        game = std::make_unique<Game>();
        // The engine's statics made while booting must outlive the game; ended at exit, it would go after them.
        static const int ended = std::atexit([] { game.reset(); });
        static_cast<void>(ended);
    }
    Fuzz::WatchOpens({game->content, Game::data.path()});
    for (const std::string_view line : Lines(input)) {
        game->complaints.clear();
        for (const std::string& completion : Engine::Commands().Complete(line)) {
            if (completion.empty()) {
                Fuzz::Fault(fmt::format("\"{}\" was completed to nothing", line));
            }
        }
        const int bootsBefore = game->boots;
        const bool ran = Engine::Commands().Execute(line);
        game->RunFrames(FramesPerLine);
        if (!ran && !IsBlank(line) && game->complaints.empty()) {
            Fuzz::Fault(fmt::format("the line \"{}\" did not run and nothing said why", line));
        }
        for (const std::string& complaint : game->complaints) {
            if (const std::string why = Fuzz::UnclearBecause(complaint); !why.empty()) {
                Fuzz::Fault(fmt::format("the line \"{}\" gave the message \"{}\", which is not clear: {}", line,
                                        complaint, why));
            }
        }
        if (ran && CommandOf(line) == "RestartGame" && game->boots == bootsBefore) {
            game->RunUntilBooted();
        }
    }
    Fuzz::StopWatchingOpens();
    return 0;
}
