/*
 * Runs the game from boot to summary, one frame at a time. Each pass of Run reads an Observation,
 * lets the log, ledger, sampler and stall detector judge it, then has the monkey or the strategy
 * queue gestures on the hand before the next frame runs. All of them work on the same summary,
 * whose won and lost counts decide when samples fall due and when the run is over. A recorded
 * failure ends the loop; the closing figures are taken while the application is still alive.
 */
#include "Tools/Playtest/Playthrough.h"

#include "Engine/Core/Event.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Button.h"
#include "Tools/Playtest/CurrencyLedger.h"
#include "Tools/Playtest/Hand.h"
#include "Tools/Playtest/LevelLog.h"
#include "Tools/Playtest/LevelStrategy.h"
#include "Tools/Playtest/Monkey.h"
#include "Tools/Playtest/Observation.h"
#include "Tools/Playtest/RunStrategy.h"
#include "Tools/Playtest/Shots.h"
#include "Tools/Playtest/StallDetector.h"
#include "Tools/Playtest/StateHash.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Core/BootStrapper.h"
#include "_Game/Sources/Core/GameTypes.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace Playtest {
namespace {

// Later errors are still counted in the summary; only their text is dropped.
constexpr size_t KeptErrorLines = 20;
/// How long a run that neither plays levels nor plays at random looks at the game once it is up.
constexpr int SettleFrames = 60;
/// How long the menu is left to settle before a sample is taken: long enough for the end screen to be gone, and
/// shorter than the player looks at the menu before starting the next level.
constexpr int SampleSettleFrames = 100;
// If the player left the menu sooner, the frame count in Run would fall back to zero before
// reaching its mark, and the sample would be missed.
static_assert(SampleSettleFrames < RunStrategy::MenuLookFrames);

/// Where a person could press a button now.
std::vector<Engine::Vector2> ReachableButtons() {
    std::vector<Engine::Vector2> centres;
    for (const Engine::Ref<Engine::Button>& button : Engine::FindObjectsOfType<Engine::Button>()) {
        if (button->IsReachable()) {
            centres.push_back(ScreenCentreOf(*button->gameObject()));
        }
    }
    return centres;
}

std::filesystem::path MakeFreshFolder() {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and that same
    // string is then the new folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "playtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw Engine::Error("no folder for the game's data could be made in {}",
                            std::filesystem::temp_directory_path().string());
    }
    return pattern;
}

} // namespace

// Milestones that were not reached and progress that was not read become null rather than zero.
// The hash is written as sixteen hex digits in a string, so 255 gives "00000000000000ff"; as a
// number it could lose digits in readers that keep numbers as doubles.
std::string Summary::ToJson() const {
    nlohmann::ordered_json json{
        {"style", style},
        {"won", won},
        {"lost", lost},
        {"frames", frames},
        {"errors", errors},
        {"stalls", stalls},
        {"reopened", reopened},
        {"liveObjects", liveObjects},
        {"liveEntities", liveEntities},
        {"stateHash", fmt::format("{:016x}", stateHash)},
        {"tutorialsStarted", tutorialsStarted},
        {"tutorialsCompleted", tutorialsCompleted},
        {"tutorialHintsMissed", tutorialHintsMissed},
        {"upgradesBought", upgradesBought},
        {"coinsSpent", coinsSpent},
        {"levelsToFirstPerk", levelsToFirstPerk ? nlohmann::ordered_json(*levelsToFirstPerk) : nullptr},
        {"levelsToFirstLevelUp", levelsToFirstLevelUp ? nlohmann::ordered_json(*levelsToFirstLevelUp) : nullptr},
        {"startedWith", startedWith ? startedWith->ToJson() : nullptr},
        {"endedWith", endedWith ? endedWith->ToJson() : nullptr},
    };
    nlohmann::ordered_json sampled = nlohmann::ordered_json::array();
    for (const MenuSample& sample : samples) {
        sampled.push_back(sample.ToJson());
    }
    json["samples"] = std::move(sampled);
    return json.dump();
}

Playthrough::Playthrough(PlaytestOptions options)
    : _options(std::move(options)), _seed(_options.launch.seed.value_or(1)) {
    if (_options.launch.dataFolder) {
        _dataFolder = *_options.launch.dataFolder;
    } else {
        // A fresh folder, so that a run never depends on what an earlier one saved.
        _dataFolder = MakeFreshFolder();
        // Only a folder made here is deleted at the end; one named on the command line is left
        // alone.
        _ownsDataFolder = true;
    }
}

Playthrough::~Playthrough() {
    // The application must be gone before its folder is removed. The removal takes an error code
    // because a destructor must not throw.
    ShutDown();
    if (_ownsDataFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(_dataFolder, ignored);
    }
}

// Besides being printed, a failure ends the loop in Run, which watches the length of this list,
// and makes the program exit with a failure code.
void Playthrough::Fail(std::string message) {
    fmt::print(stderr, "playtest: {}\n", message);
    _failures.push_back(std::move(message));
}

// Serves both the first start and each reopening. The old application is destroyed before the new
// one is built, while the host is made once and kept.
void Playthrough::Boot() {
    ShutDown();
    if (!_host) {
        _host = _options.shotsFolder ? Shots::MakeHost(_dataFolder, _seed)
                                     : std::make_unique<Engine::HeadlessHost>(_dataFolder, _seed);
    }
    // With the count back at zero, observations read as "Loading" until the new application
    // announces its start-up.
    _boots = 0;
    _application =
        std::make_unique<Engine::Application>(*_host, _options.launch.contentFolder, Kelmaro::RegisterGameTypes);
    Engine::Log::written().Add([this](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) {
            ++_summary.errors;
            if (_errorLines.size() < KeptErrorLines) {
                _errorLines.emplace_back(line);
            }
        }
    });
    Kelmaro::BootStrapper::BootDone().Add(&_listener, [this] { ++_boots; });
}

// Calling this again is harmless, as resetting an empty pointer does nothing; Run and the
// destructor both rely on that.
void Playthrough::ShutDown() {
    // The host stays: a person who opens the game again is still on the same device and clock.
    _application.reset();
}

void Playthrough::RunFrame() {
    try {
        _application->RunFrame();
    } catch (const std::exception& error) {
        // The engine keeps errors inside its callbacks; one that leaves the frame itself ends the run.
        ++_summary.errors;
        Fail(fmt::format("the frame loop stopped: {}", error.what()));
    }
    // A frame that threw is counted as well.
    ++_summary.frames;
}

// After false there may be no application at all, so the caller must not run a frame.
bool Playthrough::TryBoot() {
    try {
        Boot();
        return true;
    } catch (const std::exception& error) {
        ++_summary.errors;
        Fail(fmt::format("the game did not start: {}", error.what()));
        return false;
    }
}

// The first reading is the baseline and each milestone is set once, when a value first exceeds it.
// Starting with 2 perks and seeing 3 after four wins and one loss records 5 levels.
void Playthrough::NoteProgress() {
    const std::optional<Progress> progress = Progress::Read();
    if (!progress) {
        return;
    }
    if (!_summary.startedWith) {
        _summary.startedWith = progress;
    }
    const int levels = _summary.won + _summary.lost;
    if (!_summary.levelsToFirstPerk && progress->perks > _summary.startedWith->perks) {
        _summary.levelsToFirstPerk = levels;
    }
    if (!_summary.levelsToFirstLevelUp && progress->characterLevel > _summary.startedWith->characterLevel) {
        _summary.levelsToFirstLevelUp = levels;
    }
}

// Call this only once start-up is over, since it asks for the contexts without checking that the
// game has made them.
int Playthrough::LiveEntities() {
    Contexts& contexts = Contexts::sharedInstance();
    return contexts.game().count() + contexts.input().count() + contexts.meta().count();
}

void Playthrough::TakeSample(int levels) {
    _summary.samples.push_back({.levels = levels,
                                .liveObjects = Engine::Scenes::liveObjectCount(),
                                .liveEntities = LiveEntities(),
                                .residentKilobytes = ResidentKilobytes()});
}

Summary Playthrough::Run() {
    if (!TryBoot()) {
        return _summary;
    }

    Hand hand(*_host);
    Monkey monkey(_seed, _host->screen());
    const std::unique_ptr<LevelStrategy> strategy = MakeLevelStrategy(_seed, _options.style);
    _summary.style = NameOf(_options.style);
    std::optional<LevelLog> levelLog;
    // --until-won needs the log even when no report is written, because the log knows the number
    // of the level last won.
    if (_options.reportFile || _options.untilWon) {
        levelLog.emplace(_options.reportFile, _seed, _summary.style);
        strategy->NotePicksIn(*levelLog);
    }
    StallDetector stalls;
    CurrencyLedger currencies;
    std::optional<Shots> shots;
    if (_options.shotsFolder) {
        shots.emplace(*_options.shotsFolder);
    }
    const bool playsLevels = _options.levels > 0;
    const bool playsAtRandom = _options.monkeyFrames > 0;
    int64_t randomFramesLeft = _options.monkeyFrames;
    int settleFramesLeft = SettleFrames;
    std::vector<int> samplesDue = _options.sampleAt;
    std::ranges::sort(samplesDue);
    // std::unique drops only neighbouring repeats, hence the sort first: 200,20,20 becomes 20,200.
    // The loop can then move through the list with one index.
    samplesDue.erase(std::unique(samplesDue.begin(), samplesDue.end()), samplesDue.end());
    size_t nextSample = 0;
    int framesAtMenu = 0;
    double lastFrameSeconds = 0;
    const size_t failuresBefore = _failures.size();

    while (_failures.size() == failuresBefore) {
        if (_application->isQuitting()) {
            if (_application->exitCode() != 0) {
                Fail(fmt::format("the game ended itself with exit code {}", _application->exitCode()));
                break;
            }
            if (playsAtRandom && randomFramesLeft > 0) {
                // A person whose back press closed the game opens it again.
                ++_summary.reopened;
                currencies.Reopened();
                if (!TryBoot()) {
                    break;
                }
                // Goes round again so that the new application is checked for quitting before it
                // is read. Reopening uses up none of the random frames.
                continue;
            }
            if (playsLevels) {
                Fail(fmt::format("the game quit after {} of {} levels", _summary.won + _summary.lost, _options.levels));
            }
            break;
        }

        const Observation seen = Observation::Read(_boots);
        if (seen.booted) {
            if (playsLevels) {
                // Watching happens on each booted pass, before Play is asked, so the log already
                // knows of a win when the strategy reports it.
                strategy->Watch(seen);
                if (levelLog) {
                    levelLog->Watch(seen, lastFrameSeconds);
                }
            }
            NoteProgress();
            if (const std::optional<CurrencyLedger::Amounts> banked = CurrencyLedger::ReadBanked()) {
                if (const std::optional<std::string> fault = currencies.Check(*banked, CurrencyLedger::ReadRound())) {
                    Fail(fmt::format("{} in {}", *fault, seen.phaseName()));
                    break;
                }
            }
        }
        const int levelsEnded = _summary.won + _summary.lost;
        // The menu frames must be consecutive: one frame elsewhere sets the count back to zero.
        // The sample carries the number of levels really ended, which can be higher than the
        // number asked for.
        if (nextSample < samplesDue.size() && levelsEnded >= samplesDue[nextSample]) {
            framesAtMenu = seen.booted && seen.state == Kelmaro::GameState::MainMenu ? framesAtMenu + 1 : 0;
            if (framesAtMenu >= SampleSettleFrames) {
                TakeSample(levelsEnded);
                ++nextSample;
                framesAtMenu = 0;
            }
        }
        if (shots) {
            if (const std::optional<std::filesystem::path> saved = shots->See(seen)) {
                fmt::print(stderr, "playtest: saved {}\n", saved->string());
            }
        }
        // Nothing is judged before the first frame, as there is no frame time yet.
        if (_summary.frames > 0 &&
            stalls.Update(lastFrameSeconds, seen.paused, strategy->IsWaitingForPlayer(seen), seen.progressMark())) {
            ++_summary.stalls;
            fmt::print(stderr, "playtest: stalled: {:g} s of play in {} without moving on or waiting for the player\n",
                       StallDetector::DefaultLimitSeconds, seen.phaseName());
            // Random play notes the stall and carries on, since a later gesture may free the game;
            // otherwise the run ends here.
            if (!playsAtRandom) {
                break;
            }
        }

        if (playsAtRandom) {
            // With 3 frames asked for, the passes see 3, 2 and 1 and play, and the fourth sees 0
            // and stops. The result of the last frame is thus still observed and checked above.
            if (randomFramesLeft-- <= 0) {
                break;
            }
            monkey.Act(hand, seen.progressMark(), ReachableButtons);
            _host->frameSeconds = monkey.NextFrameSeconds();
        } else if (playsLevels) {
            // The strategy is asked only when the hand has nothing left to do, so a gesture is
            // played out before the next decision.
            if (seen.booted && hand.isIdle()) {
                const LevelStrategy::Verdict verdict = strategy->Play(seen, hand);
                using Kind = LevelStrategy::Verdict::Kind;
                _summary.won += verdict.kind == Kind::LevelWon;
                _summary.lost += verdict.kind == Kind::LevelLost;
                if (verdict.kind == Kind::Stuck) {
                    Fail(fmt::format("cannot play a level: {}", verdict.reason));
                    break;
                }
                // A sample asked for after the last level is taken once the menu is back.
                if (_summary.won + _summary.lost >= _options.levels && nextSample == samplesDue.size()) {
                    break;
                }
                // An empty lastWon compares as less than any number, so this cannot end the run
                // before a win is logged.
                if (verdict.kind == Kind::LevelWon && _options.untilWon && levelLog &&
                    levelLog->lastWon() >= _options.untilWon) {
                    break;
                }
            }
        } else if (seen.booted && settleFramesLeft-- <= 0) {
            // The countdown moves only on booted passes, so loading time does not use it up.
            break;
        }

        hand.BeforeFrame();
        // Kept for the next pass, where the log and the stall detector need the length of the
        // frame whose outcome they see.
        lastFrameSeconds = _host->frameSeconds;
        RunFrame();
    }

    strategy->Report(_summary);
    _summary.liveObjects = Engine::Scenes::liveObjectCount();
    // If start-up was never announced, or a reopening failed, the contexts are not touched and
    // these fields keep their defaults.
    if (_boots > 0) {
        _summary.endedWith = Progress::Read();
        _summary.liveEntities = LiveEntities();
        _summary.stateHash = StateHash(Contexts::sharedInstance());
    }
    // Each sample still due is a failure of its own, however the loop ended.
    for (; nextSample < samplesDue.size(); ++nextSample) {
        Fail(fmt::format("the menu was not reached after {} levels, so nothing was sampled there",
                         samplesDue[nextSample]));
    }
    // Comes last because the counts and the hash above need the living game.
    ShutDown();
    return _summary;
}

} // namespace Playtest
