/*
 * Plays the game through simulated touches, on a private copy of its content that a test can edit
 * beforehand. Edits rewrite the JSON files, OpenGame reboots on them and makes a new hand, and
 * from then on gestures are queued on that hand and played out by Step, one frame at a time.
 * Waiting with RunUntil moves the game but not the hand, so a queued gesture advances only through
 * Step. PlayUntil is the automatic player, and the other helpers press one button or wait for one
 * moment.
 */
#include "Tests/Play/RunDriver.h"

#include "Engine/Core/Time.h"
#include "Engine/Publisher/Ads.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

using Kelmaro::CombatClockState;
using Kelmaro::GameState;
using Kelmaro::GameSubState;

namespace {

/// How long a person waits for a button to become pressable, as the screens fade in, before looking elsewhere.
constexpr double PatienceSeconds = 5;
/// The turns of a throw from straight down, in radians, taken in turn.
constexpr std::array<float, 5> PullAngles{0, -0.3f, 0.3f, -0.55f, 0.55f};
constexpr float PullLength = 2.0f;
/// Frames to watch a throw or a pick before acting again.
constexpr int LookFrames = 20;

// A currency missing from the map counts as 0, and the lookup adds no entry.
int SoftCurrencyIn(const std::map<Kelmaro::ResourceType, int>& values) {
    const auto found = values.find(Kelmaro::ResourceType::SoftCurrency);
    return found == values.end() ? 0 : found->second;
}

} // namespace

// The copy has to be in place before the base sets up the game, and it is what Edit later writes
// to.
void RunDriver::SetUp() {
    UseCopyOfShippedContent();
    GameTest::SetUp();
}

// Ad readiness and the time scale are global to the process, so they are put back for the next
// test. The hand was built on the host and is released before the base tears down.
void RunDriver::TearDown() {
    Engine::Publisher::Ads::SetRewardedReady(true);
    Engine::Time::timeScale(1);
    hand.reset();
    GameTest::TearDown();
}

// The reading stream is a temporary that closes before the file is opened for writing. The change
// runs before that too, so a parse or change that throws leaves the file as it was. The ordered
// JSON type keeps the keys in their order.
void RunDriver::Edit(const std::string& file, const std::function<void(nlohmann::ordered_json&)>& change) {
    const std::filesystem::path path = content.path() / file;
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(std::ifstream(path));
    change(json);
    std::ofstream(path) << json.dump(2);
}

std::vector<std::string> RunDriver::EnemyTemplates() const {
    // Every file that sets its own health is an enemy that a wave may name; the others nest one of them.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(content.path() / "Templates/Enemies")) {
        const nlohmann::ordered_json json = nlohmann::ordered_json::parse(std::ifstream(entry.path()));
        // The outer key is tested first because indexing a const JSON object with a missing key is
        // not allowed.
        if (json.contains("components") && json["components"].contains("AddHealthComponent")) {
            files.push_back("Templates/Enemies/" + entry.path().filename().string());
        }
    }
    // Directory iteration has no fixed order; sorting gives tests the same list on every machine.
    std::ranges::sort(files);
    return files;
}

void RunDriver::MakeEnemiesFrail() {
    for (const std::string& file : EnemyTemplates()) {
        Edit(file, [](nlohmann::ordered_json& json) { json["components"]["AddHealthComponent"]["health"] = 1; });
    }
}

// Huge health keeps the enemies standing and huge damage makes one blow fatal. Evasion is set to 0
// so that chance cannot spare the hero.
void RunDriver::MakeEnemiesDeadly() {
    for (const std::string& file : EnemyTemplates()) {
        Edit(file, [](nlohmann::ordered_json& json) {
            json["components"]["AddHealthComponent"]["health"] = 1'000'000;
            json["components"]["AddDamageComponent"]["damage"] = 1'000'000;
        });
    }
    Edit("Config/PlayerConfig.json", [](nlohmann::ordered_json& json) { json["baseStats"]["evasionChance"] = 0; });
}

void RunDriver::OpenGame() {
    // The application that SetUp made has not run a frame yet, so it never saw the content before the edits.
    Reboot();
    // The hand is tied to one host, so it is made after the reboot and not before.
    hand = std::make_unique<Playtest::Hand>(*host);
    ASSERT_TRUE(RunUntilBooted());
    // Being in the main menu is not enough, as the button may not be reachable yet; both must hold
    // within 10 seconds.
    ASSERT_TRUE(RunUntil(
        [this] {
            return Seen().state == GameState::MainMenu &&
                   !Playtest::ReachableButtonsOf("StartDungeonRequestButton").empty();
        },
        PatienceSeconds + 5))
        << "the menu never offers Play";
}

// The hand acts before each frame so that its input is there when the frame runs.
void RunDriver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        hand->BeforeFrame();
        RunFrames(1);
    }
}

bool RunDriver::Press(std::string_view className) {
    std::vector<Engine::Ref<Engine::Button>> buttons;
    const bool found = RunUntil(
        [&] {
            // The list is refilled on each try, so after success it holds the buttons of the last
            // look and front() is valid.
            buttons = Playtest::ReachableButtonsOf(className);
            return !buttons.empty();
        },
        PatienceSeconds);
    if (!found) {
        ADD_FAILURE() << "no " << className << " to press on " << Seen().phaseName();
        return false;
    }
    hand->Tap(Playtest::ScreenCentreOf(*buttons.front()->gameObject()));
    // The tap spans several frames and must be played to its end before its effect can be waited
    // for.
    while (!hand->isIdle()) {
        Step();
    }
    // A request waits for the next fixed step, and the views hear of it in the frame after.
    Step(3);
    return true;
}

bool RunDriver::PlayUntil(const std::function<bool()>& done, double seconds) {
    const double deadline = host->realTime() + seconds;
    // The condition is tested before the deadline, so a goal reached on the last frame still
    // counts.
    while (!done()) {
        if (host->realTime() >= deadline) {
            ADD_FAILURE() << "the game stood on " << Seen().phaseName() << " at the end of " << seconds << " s";
            return false;
        }
        // A new gesture starts only when the last has finished, and an ad on screen comes before
        // any play.
        if (hand->isIdle() && !Playtest::SitThroughAd(*hand)) {
            const Playtest::Observation seen = Seen();
            if (seen.subState != GameSubState::ItemPick) {
                // Leaving the pick resets the count, so the next pick starts again from its first
                // offer.
                picksTried = 0;
            }
            if (seen.state == GameState::Gameplay && !seen.paused) {
                if (seen.subState == GameSubState::ItemPick) {
                    // Offers too dear for the run's money ignore the tap, so a person tries the next one and skips
                    // when none takes it.
                    std::vector<Engine::Ref<Engine::Button>> choices = Playtest::ReachableButtonsOf("ShopBuyButton");
                    // With three offers, counts 0, 1 and 2 tap each in turn and count 3 turns to
                    // the skip button, where 3 % 1 picks index 0. With no offers it turns to skip
                    // at once.
                    if (picksTried >= choices.size()) {
                        choices = Playtest::ReachableButtonsOf("SkipChoiceButton");
                    }
                    // This also keeps the remainder below from dividing by zero.
                    if (!choices.empty()) {
                        hand->Tap(Playtest::ScreenCentreOf(*choices[picksTried % choices.size()]->gameObject()));
                        hand->Wait(LookFrames);
                        ++picksTried;
                    }
                } else if (seen.subState == GameSubState::None && seen.clock == CombatClockState::ShurikenSpin &&
                           Playtest::PullSling(*hand, PullAngles[throws % PullAngles.size()], PullLength)) {
                    // Only a pull that was really started counts, so a refused one is tried again
                    // at the same angle. The sixth throw uses index 5 % 5 = 0, straight down
                    // again.
                    ++throws;
                    hand->Wait(LookFrames);
                }
            }
        }
        Step();
    }
    return true;
}

bool RunDriver::StartLevel() {
    if (!Press("StartDungeonRequestButton")) {
        return false;
    }
    // Gameplay begins before the sling is ready, so the wait also asks for the spin phase and a
    // shuriken in hand.
    return RunUntil(
        [this] {
            const Playtest::Observation seen = Seen();
            return seen.state == GameState::Gameplay && seen.clock == CombatClockState::ShurikenSpin &&
                   Playtest::HeldShuriken();
        },
        30);
}

bool RunDriver::PlayToTheNextChoice(double seconds) {
    return PlayUntil(
        [this] {
            const Playtest::Observation seen = Seen();
            return seen.subState == GameSubState::Revive || seen.state == GameState::GameOver;
        },
        seconds);
}

bool RunDriver::WatchTheAd() {
    // The ad may take a moment to appear. Running out of time here or below returns false without
    // recording a failure, so the caller has to check the result.
    if (!RunUntil([] { return Engine::Publisher::Ads::IsShowing(); }, 2)) {
        return false;
    }
    // The limit is the rewarded ad's full length plus the usual patience for closing it.
    const double deadline = host->realTime() + Engine::Publisher::Ads::RewardedSeconds + PatienceSeconds;
    while (Engine::Publisher::Ads::IsShowing()) {
        if (host->realTime() >= deadline) {
            return false;
        }
        if (hand->isIdle()) {
            Playtest::SitThroughAd(*hand);
        }
        Step();
    }
    Step(3);
    return true;
}

std::string RunDriver::TextOf(std::string_view path) {
    return Find<Engine::Text>(path)->text();
}

int RunDriver::OwnedCoins() {
    return SoftCurrencyIn(Contexts::sharedInstance().meta().storedResources().values);
}

int RunDriver::RunCoins() {
    MetaContext& meta = Contexts::sharedInstance().meta();
    // The component may not exist before a run, and reading it is guarded so that this counts as 0
    // coins.
    return meta.hasRoundResources() ? SoftCurrencyIn(meta.roundResources().values) : 0;
}
