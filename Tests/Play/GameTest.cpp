#include "Tests/Play/GameTest.h"

#include "Engine/Core/Event.h"
#include "_Game/Launch/LaunchOptions.h"
#include "_Game/Sources/Core/BootStrapper.h"
#include "_Game/Sources/Core/GameTypes.h"

void GameTest::SetUp() {
    EngineTest::SetUp();
    CountBoots();
}

void GameTest::RegisterTypes(Engine::TypeRegistry& types) {
    Kelmaro::RegisterGameTypes(types);
}

std::filesystem::path GameTest::contentFolder() const {
    return contentOverride.empty() ? Kelmaro::LaunchOptions().contentFolder : contentOverride;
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
