/*
 * Copies the pointer's state into a single Input entity that others can poll. Initialize creates
 * that entity with its position, previous position and queue, and has to run before Execute, which
 * takes them for granted. Each unpaused Execute then moves the positions on, samples the queue if
 * it is due, and last updates the pressed flag.
 */
#include "_Game/Sources/Features/Input/Systems/ScreenInputSystem.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "_Game/Sources/Features/Input/Components/InputComponents.h"
#include "_Game/Sources/Features/Input/Config/InputConfig.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"

#include <algorithm>

namespace Kelmaro {

namespace {

Engine::Vector3 PointerPosition() {
    const Engine::Vector2 pointer = Engine::Input::pointerPosition();
    return {pointer.x, pointer.y, 0.0f};
}

} // namespace

ScreenInputSystem::ScreenInputSystem(Contexts& contexts) : _contexts(contexts) {}

void ScreenInputSystem::Initialize() {
    Engine::Input::multiTouchEnabled(_inputConfig->isMultiTouchEnabled);
    const InputEntity screenInput = _contexts.input().CreateEntity();
    screenInput.isScreenInput(true);
    screenInput.AddPosition(Engine::Vector3(0.0f));
    screenInput.AddPreviousPosition(Engine::Vector3(0.0f));
    // The first element is always written, so the queue has one at the least.
    const size_t queueSize = size_t(std::max(_inputConfig->inputQueueSize, 1));
    screenInput.AddInputQueue(std::vector<Engine::Vector3>(queueSize, Engine::Vector3(0.0f)), Engine::Time::time());
}

void ScreenInputSystem::Execute() {
    // A release during a pause is noticed on the first frame after it, when TouchState compares
    // the flag with the pointer again.
    if (_contexts.game().isPaused()) {
        return;
    }
    const InputEntity screenInput = _contexts.input().screenInputEntity();
    // The old position has to be saved before the next line overwrites it, or the two would be
    // equal and show no movement.
    screenInput.ReplacePreviousPosition(screenInput.position().value);
    screenInput.ReplacePosition(PointerPosition());
    UpdateQueue(screenInput);
    TouchState(screenInput);
}

void ScreenInputSystem::UpdateQueue(InputEntity entity) {
    InputQueueComponent& queue = entity.inputQueue();
    const float now = Engine::Time::time();
    // At most one sample is taken per frame. With an interval of 0.02 and frames of 0.016 seconds,
    // a sample falls on every second frame, 0.032 seconds apart.
    if (now < queue.timestamp + _inputConfig->inputQueueTime) {
        return;
    }
    // Changed in place: readers poll the queue, so it raises no change.
    for (size_t i = queue.value.size(); i-- > 1;) {
        // Works from the back so that a slot is copied before it is overwritten; from the front,
        // the newest position would spread through the whole queue. For a size of 5, `i` runs from
        // 4 to 1, and for a size of 1 the loop does nothing.
        queue.value[i] = queue.value[i - 1];
    }
    queue.value.front() = PointerPosition();
    queue.timestamp = now;
}

// Writes the flag only when it differs from the pointer, so a held pointer does not set it again
// each frame.
void ScreenInputSystem::TouchState(InputEntity screenInput) {
    const bool held = Engine::Input::isPointerHeld();
    if (screenInput.isPressed() && !held) {
        screenInput.isPressed(false);
    } else if (held && !screenInput.isPressed()) {
        screenInput.isPressed(true);
        // A press starts without movement.
        screenInput.ReplacePreviousPosition(screenInput.position().value);
    }
}

} // namespace Kelmaro
