/*
 * Boots the whole game for a test and brings it to a wanted point, such as a loaded board or the
 * start of play. What the game reads at its start, the tutorial marks and the content folder, has
 * to be in place before the boot. After each boot the announcements are counted afresh, and the
 * waiting helpers run frames until their condition holds or the time is up.
 */
#include "Tests/Play/GameTest.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Event.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Storage/SettingsStore.h"
#include "_Game/Launch/LaunchOptions.h"
#include "_Game/Sources/Core/BootStrapper.h"
#include "_Game/Sources/Core/GameTypes.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialBrain.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <fmt/format.h>

#include <fstream>

void GameTest::SetUp() {
    // The marks go into the data folder before the engine boots, so the game finds them at its
    // start.
    if (!newPlayer) {
        MarkTutorialsDone();
    }
    EngineTest::SetUp();
    CountBoots();
}

void GameTest::MarkTutorialsDone() {
    Engine::SettingsStore store(data.path());
    for (const std::string_view key : {"first_level", "first_upgrade"}) {
        store.SetInt(Kelmaro::TutorialBrain::StorageKey(key), 1);
    }
    ASSERT_TRUE(store.Flush());
}

void GameTest::RegisterTypes(Engine::TypeRegistry& types) {
    Kelmaro::RegisterGameTypes(types);
}

std::filesystem::path GameTest::contentFolder() const {
    return contentOverride.empty() ? Kelmaro::LaunchOptions().contentFolder : contentOverride;
}

bool GameTest::LoadShippedBoard(std::string_view objects, std::string_view cameraFields) {
    // Doubled braces are literal ones for fmt; the two single pairs take the arguments. The camera
    // fields land right behind 9.6 and the objects right behind the camera, so each text brings
    // its own leading comma and an empty one still leaves valid JSON.
    LoadScene(fmt::format(R"([
        {{"name": "Stage", "components": {{"SceneContainer": {{"parentScene": "Core"}}}}}},
        {{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": {{"Camera": {{"orthographicSize": 9.6{}}}}}}}{}])",
                          cameraFields, objects),
              "Stage");
    // Being done does not mean success, so the failure flag is asked as well.
    const Engine::AsyncOperation load = Engine::Scenes::LoadAsync("Board");
    return RunUntil([&] { return load.isDone(); }) && !load.hasFailed();
}

void GameTest::BeginPlayWithOneShuriken() {
    Contexts& contexts = Contexts::sharedInstance();
    contexts.meta().ReplaceGameState(Kelmaro::GameState::Gameplay, Kelmaro::GameState::MainMenu);
    // The game reacts to the new state first; the count set afterwards replaces whatever that
    // reaction has set.
    RunFrames(1);
    contexts.game().ReplaceShurikenCount(1, 0, 0);
}

void GameTest::UseCopyOfShippedContent() {
    std::filesystem::copy(Kelmaro::LaunchOptions().contentFolder, content.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    contentOverride = content.path();
}

void GameTest::Reboot() {
    Boot();
    CountBoots();
}

void GameTest::CountBoots() {
    bootsDone = 0;
    Kelmaro::BootStrapper::BootDone().Add(&_listener, [this] { ++bootsDone; });
}

bool GameTest::RunUntilBooted(double seconds) {
    // Waits for an announcement later than this call: with one boot already counted, only the
    // second ends the wait.
    const int before = bootsDone;
    return RunUntil([&] { return bootsDone > before; }, seconds);
}

bool GameTest::RunUntilLoadingScreenGone(double seconds) {
    return RunUntil([] { return !IsLoaded("Loading Screen"); }, seconds);
}

bool GameTest::IsLoaded(std::string_view path) {
    // Find reports a missing object by throwing. Errors of other types are passed on and not taken
    // for "not loaded".
    try {
        Find(path);
        return true;
    } catch (const Engine::Error&) {
        return false;
    }
}

// Writes below `content`, which the game reads once UseCopyOfShippedContent has made it the
// override.
void GameTest::WriteContent(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((content.path() / path).parent_path());
    std::ofstream(content.path() / path) << text;
}

Engine::Vector2 GameTest::ScreenAt(Engine::Vector3 world) {
    // The depth in z is dropped. A main camera must exist when this is called.
    const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}
