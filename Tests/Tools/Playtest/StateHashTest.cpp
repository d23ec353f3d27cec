/*
 * Checks that the hash of the game's state depends on the state alone. The fixture boots the game
 * and lets it run ten frames; one test then compares two boots, and the parameterized one makes a
 * single change, expects another hash, undoes the change and expects the first hash again.
 */
#include "Tools/Playtest/StateHash.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Tests/Play/GameTest.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace {

using Kelmaro::GameState;

/// The booted game, with its hash at hand.
class StateHashTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        RunFrames(10);
    }

    static uint64_t Hash() { return Playtest::StateHash(Contexts::sharedInstance()); }
};

TEST_F(StateHashTest, IsTheSameForTwoBootsThatPlayedTheSame) {
    const uint64_t first = Hash();
    EXPECT_EQ(Hash(), first) << "reading changes nothing";

    Reboot();
    ASSERT_TRUE(RunUntilBooted());
    // As many frames as in SetUp, so that both hashes are taken at the same point of play.
    RunFrames(10);
    EXPECT_EQ(Hash(), first);
}

/// A change to the game's state, and how to undo it.
struct StateChange {
    std::string name;
    // Run inside the test and not when the cases are listed, since the list is built before any
    // game has booted.
    std::function<void()> make;
    std::function<void()> undo;
};

class StateHashChangeTest : public StateHashTest, public testing::WithParamInterface<StateChange> {};

TEST_P(StateHashChangeTest, SeesTheChangeAndComesBackWhenItIsUndone) {
    // No frame runs between the three hashes, so only make and undo can account for a difference.
    const uint64_t before = Hash();
    GetParam().make();
    EXPECT_NE(Hash(), before);
    GetParam().undo();
    EXPECT_EQ(Hash(), before);
}

// The search includes inactive objects because the "ObjectIsDeactivated" case must find the
// controller again to switch it back on.
Engine::Ref<Engine::Transform> Controller() {
    for (const Engine::Ref<Engine::Transform>& transform :
         Engine::FindObjectsOfType<Engine::Transform>(Engine::Search::IncludeInactive)) {
        if (transform->name() == "Game Controller") {
            return transform;
        }
    }
    throw Engine::Error("The game controller is not loaded.");
}

MetaContext& Meta() {
    return Contexts::sharedInstance().meta();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StateHashChangeTest,
    testing::Values(StateChange{"ObjectMoves",
                                [] {
                                    Controller()->localPosition({0.5f, 0, 0});
                                },
                                [] {
                                    // Sets a fixed value instead of a remembered one, so the case
                                    // holds only while the controller boots at the origin. The
                                    // turn and growth cases likewise count on no rotation and a
                                    // scale of 1, and "AFieldChanges" on the main menu.
                                    Controller()->localPosition({0, 0, 0});
                                }},
                    StateChange{"ObjectTurns", [] { Controller()->RotateZ(10); },
                                [] {
                                    Controller()->localRotation({1, 0, 0, 0});
                                }},
                    StateChange{"ObjectGrows",
                                [] {
                                    Controller()->localScale({2, 2, 2});
                                },
                                [] {
                                    Controller()->localScale({1, 1, 1});
                                }},
                    StateChange{"ObjectIsDeactivated", [] { Controller()->gameObject()->SetActive(false); },
                                [] { Controller()->gameObject()->SetActive(true); }},
                    StateChange{"AFieldChanges",
                                [] { Meta().ReplaceGameState(GameState::GameOver, Meta().gameState().previous); },
                                [] { Meta().ReplaceGameState(GameState::MainMenu, Meta().gameState().previous); }},
                    StateChange{"AFlagIsRaised", [] { Contexts::sharedInstance().game().isPaused(true); },
                                [] { Contexts::sharedInstance().game().isPaused(false); }}),
    [](const testing::TestParamInfo<StateChange>& info) { return info.param.name; });

} // namespace
