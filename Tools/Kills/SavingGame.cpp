/*
 * Runs the real game without a window as the process that gets killed, and speaks to its parent in
 * lines on standard output. A start first counts the files left in the data folder, then boots the
 * game, and reports what it loaded as one "loaded" line. After that it writes a rising generation
 * number under two keys, asks the game to save, and prints "flushed N" once the save is through.
 * The reader can compare the next "loaded" line with the last "flushed" one, so neither may be
 * printed early.
 */
#include "Tools/Kills/SavingGame.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Scene/Scene.h"
#include "_Game/Sources/Core/BootStrapper.h"
#include "_Game/Sources/Core/GameTypes.h"
#include "_Game/Sources/Features/Dungeon/Systems/DungeonSystems.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Resources/Systems/ResourceSystems.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

#include <fmt/core.h>

#include <cstdio>
#include <sstream>

namespace Kills {
namespace {

/// Start-up of the whole game takes well under a second; this leaves room for a loaded machine.
constexpr int BootFrameLimit = 60 * 60;
/// A save request is handled in the next fixed step, a frame or two away.
constexpr int FlushFrameLimit = 30;

using Kelmaro::ResourceType;

void Say(const std::string& line) {
    // Unbuffered as far as the reader is concerned: a line is either whole in the pipe or not there at all.
    fmt::print("{}\n", line);
    // Standard output into a pipe is normally buffered in the process, and SIGKILL discards that
    // buffer; without the flush a finished save could go unreported.
    std::fflush(stdout);
}

// Counts entries directly in the folder whose name contains `part` anywhere, without descending.
// The iterator throws on a missing folder, which is why Run creates it first.
int Count(const std::filesystem::path& folder, std::string_view part) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        count += entry.path().filename().string().find(part) != std::string::npos;
    }
    return count;
}

} // namespace

// The order of the five numbers is the format that FromLine reads back, so both change together.
// Coins 7, attempt 7 and one unfinished file give "loaded 7 7 0 0 1".
std::string LoadedState::ToLine() const {
    return fmt::format("loaded {} {} {} {} {}", coins, attempt, setAside, leftovers, unfinished);
}

// A missing or non-numeric field fails the chain of reads, and the first word is checked too:
// "flushed 7" throws because no number follows the 7.
LoadedState LoadedState::FromLine(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    LoadedState state;
    if (!(words >> word >> state.coins >> state.attempt >> state.setAside >> state.leftovers >> state.unfinished) ||
        word != "loaded") {
        throw Engine::Error("Expected what a start loaded, found \"{}\".", line);
    }
    return state;
}

SavingGame::SavingGame(std::filesystem::path dataFolder, std::filesystem::path contentFolder, uint64_t seed)
    : _dataFolder(std::move(dataFolder)), _contentFolder(std::move(contentFolder)), _seed(seed) {}

int SavingGame::Run(int flushes) {
    std::filesystem::create_directories(_dataFolder);
    // Both counts are taken before the game exists, since its start may itself set files aside or
    // clear temporary ones.
    const int setAsideBefore = Count(_dataFolder, ".damaged-");
    const int unfinished = Count(_dataFolder, ".tmp");
    Engine::HeadlessHost host(_dataFolder, _seed);
    Engine::Application application(host, _contentFolder, Kelmaro::RegisterGameTypes);
    int errors = 0;
    Engine::Log::written().Add(
        [&errors](Engine::LogLevel level, std::string_view) { errors += level == Engine::LogLevel::Error; });
    bool booted = false;
    Engine::Lifetime listener;
    Kelmaro::BootStrapper::BootDone().Add(&listener, [&booted] { booted = true; });
    // Stops at the frame in which the boot event arrives, or gives up at the limit so that a hung
    // start ends with a failure.
    for (int frame = 0; !booted && frame < BootFrameLimit; ++frame) {
        application.RunFrame();
    }
    if (!booted || errors > 0) {
        fmt::print(stderr, "kills: the game did not start cleanly\n");
        return EXIT_FAILURE;
    }

    // The context and the store are read only after the boot event, when the loaded values are
    // there to be reported.
    MetaContext& meta = Contexts::sharedInstance().meta();
    Kelmaro::Common::IStorageService& storage =
        Engine::SceneContainer::Of("Core").Resolve<Kelmaro::Common::IStorageService>();
    const std::string coinsKey = Kelmaro::ResourceKey(ResourceType::SoftCurrency);
    constexpr std::string_view attemptKey = Kelmaro::LevelAttemptSystem::LevelAttemptKey;
    LoadedState loaded;
    loaded.coins = meta.storedResources().values.at(ResourceType::SoftCurrency);
    loaded.attempt = storage.GetInt(attemptKey, 0);
    // Earlier starts leave their set-aside files in the same folder, so only the increase belongs
    // to this one: 2 before and 3 after give 1.
    loaded.setAside = Count(_dataFolder, ".damaged-") - setAsideBefore;
    loaded.leftovers = Count(_dataFolder, ".tmp");
    loaded.unfinished = unfinished;
    Say(loaded.ToLine());

    // Starting from the larger value keeps the next generation above both keys even when they
    // differ: coins 7 and attempt 6 make the first flush write 8 to both.
    int generation = std::max(loaded.coins, loaded.attempt);
    // With `flushes` at 0 the process only loads and reports.
    for (int flush = 0; flushes < 0 || flush < flushes; ++flush) {
        ++generation;
        // The coins go the way the game's own purchases and rewards do, through its resources, which the game then
        // writes to the store itself; the attempt is written to the store directly.
        std::map<ResourceType, int> values = meta.storedResources().values;
        values.at(ResourceType::SoftCurrency) = generation;
        meta.ReplaceStoredResources(std::move(values));
        storage.SetInt(attemptKey, generation);
        // This frame lets the game copy the new coins into its store before the save is requested;
        // the check of `coinsKey` below fails if it has not.
        application.RunFrame();
        meta.flagSaveRequest(true);
        // The request flag doubles as the sign of completion: the wait ends when the game has
        // lowered it.
        for (int frame = 0; meta.flagSaveRequest() && frame < FlushFrameLimit; ++frame) {
            application.RunFrame();
        }
        // A lowered flag is not enough. An error logged at any time since the start fails the
        // save, and so does a store whose coins are not this generation.
        if (meta.flagSaveRequest() || errors > 0 || storage.GetInt(coinsKey) != generation) {
            fmt::print(stderr, "kills: save {} did not finish\n", generation);
            return EXIT_FAILURE;
        }
        // Comes last on purpose: once this line is out, a later start that loads an older
        // generation has lost a finished save.
        Say(fmt::format("flushed {}", generation));
    }
    return EXIT_SUCCESS;
}

} // namespace Kills
