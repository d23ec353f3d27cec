#pragma once

#include "Tests/Play/GameTest.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/ContextsExtensions.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"

/// The booted game on a board of the test's own, with the sling's anchor at the origin and an object "Shuriken" for
/// it to hold; the clock's requests to move on are counted. Fixtures write their content before calling SetUp.
class SlingBoardTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        Engine::Entities::Group<GameEntity>& requests = game().GetGroup(GameMatcher::ProgressCombatClockRequest());
        requests.onEntityAdded.Add(&_watch, [this](auto&, GameEntity, int, auto*) { ++clockProgressions; });
    }

    void TearDown() override {
        Engine::Time::timeScale(1);
        GameTest::TearDown();
    }

    /// What the spawn does: the shuriken held at the anchor, still, and the clock waiting for a throw.
    void Arm() {
        const GameEntity shuriken = Shuriken();
        shuriken.transform().instance->position({0, 0, 0});
        shuriken.isGrabbed(true);
        shuriken.rigidbody2D().value->isKinematic(true);
        shuriken.rigidbody2D().value->velocity({});
        game().ReplaceCombatClock(Kelmaro::CombatClockState::ShurikenSpin, Kelmaro::CombatClockState::PlayerRun);
        RunFrames(1);
    }

    /// Loads the board: the core scene's child container, a camera of the board's height over the anchor, then these
    /// further objects (JSON, each after a comma).
    void LoadBoardScene(std::string_view objects) {
        LoadScene(std::string(R"([
            {"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
            {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": {"Camera": {"orthographicSize": 10}}},
            {"name": "Anchor", "components": {"GameObjectEntity": {"componentProcessors": [
                {"componentProcessor": "AddShurikenSpawnPointComponent"}]}}})") +
                  std::string(objects) + "]");
    }

    /// Presses at the anchor, drags to the point and lets go there.
    void Pull(Engine::Vector3 to) {
        host->PointerDown(ScreenAt({0, -0.1f, 0}));
        RunFrames(1);
        host->PointerMove(ScreenAt(to));
        RunFrames(1);
        host->PointerUp(ScreenAt(to));
        RunFrames(1);
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static GameContext& game() { return contexts().game(); }
    static GameEntity Shuriken() { return GetEntityWithGameObject(game(), Find("Shuriken")); }

    int clockProgressions = 0;

private:
    Engine::Lifetime _watch;
};
