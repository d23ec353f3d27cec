/*
 * Feeds pointer and key events in through the host, runs frames, and checks what Input then
 * reports to the game. Events wait until a frame runs, so the tests send them first and call
 * RunFrames before they ask; the pressed and released answers last for one frame.
 */
#include "Engine/Input/Input.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;

namespace {

class Pointer : public EngineTest {};

TEST_F(Pointer, APressShorterThanAFrameIsStillSeen) {
    host->PointerDown({10, 20});
    host->PointerMove({30, 40});
    host->PointerUp({50, 60});
    RunFrames();
    EXPECT_TRUE(Input::wasPointerPressed());
    EXPECT_TRUE(Input::wasPointerReleased());
    EXPECT_FALSE(Input::isPointerHeld());
    EXPECT_EQ(Input::pointerPosition(), Vector2(50, 60));
    EXPECT_EQ(Input::events().size(), 3u);

    RunFrames();
    EXPECT_FALSE(Input::wasPointerPressed());
    EXPECT_FALSE(Input::wasPointerReleased());
    EXPECT_TRUE(Input::events().empty());
}

TEST_F(Pointer, AFilterKeepsWholePressesFromTheGameUntilItsOwnerIsGone) {
    auto overlay = std::make_unique<Lifetime>();
    bool isOverlayOpen = false;
    // The lambda reads the flag by reference, so flipping the flag steers later events without
    // adding the filter again; true asks to withhold the event.
    Input::AddFilter(*overlay, [&](const HostEvent&) { return isOverlayOpen; });

    host->PointerDown({1, 1});
    RunFrames();
    isOverlayOpen = true;
    host->PointerUp({2, 2});
    RunFrames();
    EXPECT_TRUE(Input::wasPointerReleased()) << "a press that the game heard begin ends for the game too";

    host->PointerDown({3, 3});
    host->PressKey(Key::Back);
    RunFrames();
    EXPECT_FALSE(Input::wasPointerPressed());
    EXPECT_FALSE(Input::wasKeyPressed(Key::Back));
    isOverlayOpen = false;
    host->PointerUp({4, 4});
    RunFrames();
    EXPECT_FALSE(Input::wasPointerReleased()) << "nor does the game hear the end of a press that it never saw begin";
    EXPECT_FALSE(Input::isPointerHeld());
    // The last position that the game heard: the withheld press at (3, 3) and its release at (4,
    // 4) left no trace.
    EXPECT_EQ(Input::pointerPosition(), Vector2(2, 2));

    isOverlayOpen = true;
    overlay.reset();
    host->PointerDown({5, 5});
    RunFrames();
    EXPECT_TRUE(Input::wasPointerPressed()) << "a filter whose owner is gone is not asked";
}

} // namespace
