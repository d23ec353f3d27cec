/*
 * Checks the spin button and an absorbable board item in a small scene during a run. The set-up
 * boots the game, loads the scene under the core container and switches the game state to
 * Gameplay, with a frame for each to take effect. The tests then replace the combat clock or the
 * game state directly, run a frame and read how the button or the item's body has followed.
 */
#include "Tests/Play/GameTest.h"

#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Ui/Button.h"
#include "_Game/Sources/Features/Board/Components/BoardComponents.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Features/Spin/Components/SpinComponents.h"
#include "_Game/Sources/Features/Spin/Views/SpinViews.h"
#include "_Game/Sources/Features/Vacuum/Components/VacuumComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

using namespace Engine;
using Kelmaro::CombatClockState;
using Kelmaro::GameState;

namespace {

/// A spin button and a board item that the vacuum can take in, in a scene of their own during a run.
class SpinTest : public GameTest {
protected:
    void SetUp() override {
        UseCopyOfShippedContent();
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
            {"name": "Canvas", "components": {"RectTransform": {}, "Canvas": {}, "GraphicRaycaster": {}},
             "children": [{"name": "Spin", "components": {"RectTransform": {"size": [300, 200]}, "Image": {},
                           "Button": {}, "SpinButton": {}}}]},
            {"name": "Pebble", "components": {"Rigidbody2D": {}, "CircleCollider2D": {"radius": 0.2},
                "CircleCollider2D#outer": {"radius": 0.4}, "AbsorbItemView": {}, "StartRB2DSimulationOnGameplay": {},
                "GameObjectEntity": {}}}])");
        RunFrames(1);
        contexts().meta().ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
        RunFrames(1);
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static GameContext& game() { return contexts().game(); }
};

TEST_F(SpinTest, TwoClicksInOneFrameAskForOneSpinAndTheButtonWaitsForTheNextSpinPhase) {
    const Ref<Button> button = Find<Button>("Spin");
    game().ReplaceCombatClock(CombatClockState::ShurikenSpin, CombatClockState::PlayerRun);
    RunFrames(1);
    ASSERT_TRUE(button->interactable);

    int requests = 0;
    Engine::Lifetime watch;
    // The handler counts into a local by reference. The watch is declared after that counter and
    // so is destroyed before it.
    game().GetGroup(GameMatcher::SpinRequest()).onEntityAdded.Add(&watch, [&](auto&, GameEntity, int, auto*) {
        ++requests;
    });
    Find<Kelmaro::SpinButton>("Spin")->Click();
    // No frame runs between the clicks, so the first has to lock the button by itself, before any
    // system has seen the request.
    Find<Kelmaro::SpinButton>("Spin")->Click();
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(button->interactable);
    RunFrames(1);
    EXPECT_FALSE(game().isSpinRequest()) << "the request lasts one frame";

    // The request is already gone while the button is still locked. Leaving the spin phase does
    // not unlock it either; only coming back to ShurikenSpin does.
    game().ReplaceCombatClock(CombatClockState::ShurikenFly, CombatClockState::ShurikenSpin);
    RunFrames(1);
    EXPECT_FALSE(button->interactable);
    game().ReplaceCombatClock(CombatClockState::ShurikenSpin, CombatClockState::PlayerRun);
    RunFrames(1);
    EXPECT_TRUE(button->interactable);
}

TEST_F(SpinTest, AnAbsorbableItemIsAFillerWithItsBodyCollidersAndDustAndSimulatesOnlyInGameplay) {
    const GameEntity pebble = Find<Kelmaro::GameObjectEntity>("Pebble")->Entity();
    ASSERT_TRUE(pebble.isEnabled());
    // The scene lists no component processors for this entity, so what is checked here comes from
    // the item's other components.
    EXPECT_TRUE(pebble.isFiller()) << "so that the stage's unloading takes it away";
    EXPECT_EQ(pebble.rigidbody2D().value, Find<Rigidbody2D>("Pebble"));
    // Both circles count: the one of radius 0.2 and the outer one of 0.4.
    EXPECT_EQ(pebble.circleColliders2D().value.size(), 2u);
    EXPECT_FLOAT_EQ(pebble.dustParticle().density, 100);

    // The set-up has already entered Gameplay, so the body simulates from the start of this test.
    EXPECT_TRUE(Find<Rigidbody2D>("Pebble")->simulated());
    contexts().meta().ReplaceGameState(GameState::GameOver, GameState::Gameplay);
    RunFrames(1);
    EXPECT_FALSE(Find<Rigidbody2D>("Pebble")->simulated());
}

} // namespace
