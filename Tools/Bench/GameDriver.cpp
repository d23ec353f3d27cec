/*
 * Boots the game in a data folder of its own and runs it frame by frame, measuring the game's
 * frame alone. PlayUntil repeats PlayFrame, which lets the strategy move an idle hand and then
 * calls RunFrame. RunFrame reads a new observation after each frame, so every decision rests on
 * the frame before. Listeners count the logged errors and the finished boots.
 */
#include "Tools/Bench/GameDriver.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Event.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/HeadlessHost.h"
#include "Tools/Bench/Allocations.h"
#include "Tools/Bench/Figures.h"
#include "Tools/Playtest/Shots.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Launch/LaunchOptions.h"
#include "_Game/Sources/Core/BootStrapper.h"
#include "_Game/Sources/Core/GameTypes.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Bench {
namespace {

std::filesystem::path MakeFreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
    // mkdtemp writes the folder's name over the six X in place, so the string must be writable,
    // and holds the real path afterwards.
    if (!mkdtemp(pattern.data())) {
        throw Engine::Error("no folder for the game's data could be made in {}",
                            std::filesystem::temp_directory_path().string());
    }
    return pattern;
}

} // namespace

// The host needs the folder and the hand needs the host; the order of the members in the class,
// not of this list, ensures that.
GameDriver::GameDriver(bool drawing, uint64_t seed)
    : _dataFolder(MakeFreshFolder()),
      _host(drawing ? Playtest::Shots::MakeHost(_dataFolder, seed)
                    : std::make_unique<Engine::HeadlessHost>(_dataFolder, seed)),
      _hand(*_host),
      _strategy(Playtest::MakeLevelStrategy(seed)) {
    _host->printedLevel = Engine::LogLevel::Error;
    _application = std::make_unique<Engine::Application>(*_host, Kelmaro::LaunchOptions().contentFolder,
                                                         Kelmaro::RegisterGameTypes);
    Engine::Log::written().Add(
        [this](Engine::LogLevel level, std::string_view /*line*/) { _errors += level == Engine::LogLevel::Error; });
    Kelmaro::BootStrapper::BootDone().Add(&_listener, [this] { ++_boots; });
}

GameDriver::~GameDriver() {
    // The application was built on the host, which was given the folder, so it has to be gone
    // before the folder is removed. Left to the members' own destruction, it would outlive this
    // body.
    _application.reset();
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_dataFolder, ignored);
}

void GameDriver::RunFrame() {
    // The hand acts before the measuring starts and the observation is read after it ends, so
    // neither counts towards the frame.
    _hand.BeforeFrame();
    const uint64_t allocated = AllocationCount();
    const double start = ThreadSeconds();
    _application->RunFrame();
    _lastFrameSeconds = ThreadSeconds() - start;
    _lastFrameAllocations = AllocationCount() - allocated;
    _seen = Playtest::Observation::Read(_boots);
    if (_seen.booted) {
        _strategy->Watch(_seen);
    }
}

void GameDriver::PlayFrame() {
    if (_seen.booted && _hand.isIdle()) {
        using Kind = Playtest::LevelStrategy::Verdict::Kind;
        // Judged on the previous frame's observation, and only with the hand free, so that a
        // gesture under way is finished first.
        const Playtest::LevelStrategy::Verdict verdict = _strategy->Play(_seen, _hand);
        if (verdict.kind == Kind::Stuck) {
            throw Engine::Error("the scripted player is stuck: {}", verdict.reason);
        }
        // A lost level counts as ended just like a won one.
        _levelsEnded += verdict.kind == Kind::LevelWon || verdict.kind == Kind::LevelLost;
    }
    RunFrame();
}

void GameDriver::PlayUntil(const std::function<bool(const Playtest::Observation&)>& done, int frameLimit,
                           std::string_view goal) {
    for (int frame = 0; frame < frameLimit; ++frame) {
        // Checked before playing, so a goal that already holds costs no frame.
        if (done(_seen)) {
            return;
        }
        PlayFrame();
    }
    throw Engine::Error("the game did not reach {} in {} frames; it is at {}", goal, frameLimit, _seen.phaseName());
}

bool GameDriver::IsAiming(const Playtest::Observation& seen) {
    // Includes the check for a held shuriken, so a caller may dereference HeldShuriken right after
    // this holds.
    return seen.booted && seen.state == Kelmaro::GameState::Gameplay && seen.subState == Kelmaro::GameSubState::None &&
           seen.clock == Kelmaro::CombatClockState::ShurikenSpin && seen.tutorialStep.empty() && !seen.paused &&
           Playtest::HeldShuriken().has_value();
}

bool GameDriver::IsInMenu(const Playtest::Observation& seen) {
    return seen.booted && seen.state == Kelmaro::GameState::MainMenu && seen.popup.empty() && seen.tutorialStep.empty();
}

} // namespace Bench
