#pragma once

#include "Tests/Play/GameTest.h"

#include "Engine/Injection/SceneContainer.h"
#include "_Game/Sources/Core/GameRestart.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

/// The booted game with the core scene's settings store and game state at hand, taken again after each restart.
class BootedGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        Attach();
    }

    /// Takes the services of the core scene in force; a restart makes new ones.
    virtual void Attach() {
        storage = &core().Resolve<Kelmaro::Common::IStorageService>();
        gameState = &core().Resolve<Kelmaro::GameStateService>();
    }

    /// Stores the settings, starts the game afresh and takes its services.
    void Restart() {
        storage->Save();
        Kelmaro::RestartGame();
        ASSERT_TRUE(RunUntilBooted());
        Attach();
    }

    /// Enough frames for at least one fixed step and the frame after it.
    void RunSteps() { RunFrames(3); }

    static Engine::Container& core() { return Engine::SceneContainer::Of("Core"); }
    static MetaContext& meta() { return Contexts::sharedInstance().meta(); }

    Kelmaro::Common::IStorageService* storage = nullptr;
    Kelmaro::GameStateService* gameState = nullptr;
};
