#include "Tests/Play/GameTest.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Event.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Storage/SettingsStore.h"
#include "_Game/Launch/LaunchOptions.h"
#include "_Game/Sources/Core/BootStrapper.h"
#include "_Game/Sources/Core/GameTypes.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialBrain.h"

#include <fstream>

void GameTest::SetUp() {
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
    const int before = bootsDone;
    return RunUntil([&] { return bootsDone > before; }, seconds);
}

bool GameTest::RunUntilLoadingScreenGone(double seconds) {
    return RunUntil([] { return !IsLoaded("Loading Screen"); }, seconds);
}

bool GameTest::IsLoaded(std::string_view path) {
    try {
        Find(path);
        return true;
    } catch (const Engine::Error&) {
        return false;
    }
}

void GameTest::WriteContent(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((content.path() / path).parent_path());
    std::ofstream(content.path() / path) << text;
}

Engine::Vector2 GameTest::ScreenAt(Engine::Vector3 world) {
    const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}
