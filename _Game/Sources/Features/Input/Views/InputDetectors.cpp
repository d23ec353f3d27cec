/*
 * Turns pointer input into components of the Input context through detectors that work apart from
 * one another. Direction and joystick are lasting values that get updated, while drag steps and
 * swipes each become a new entity. Some detectors answer pointer events and others poll the
 * pointer in Update. Distances in the config are in inches and are multiplied by the screen's dpi
 * to compare them with pointer positions.
 */
#include "_Game/Sources/Features/Input/Views/InputDetectors.h"

#include "Engine/Core/Time.h"
#include "Engine/Host/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Joystick.h"
#include "_Game/Sources/Features/Input/Components/InputComponents.h"
#include "_Game/Sources/Features/Input/Config/InputConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_KelmaroCommon/Scripts/Windows/CanvasGroupExtensions.h"

#include <algorithm>
#include <cmath>

namespace Kelmaro {

float DetectorDpi() {
    // The floor keeps a screen that reports 0 from causing a division by zero in DragInputDetector
    // or swipe thresholds of 0 pixels.
    return std::max(Engine::Screen::dpi(), 72.0f);
}

void DirectionInputDetector::Init() {
    if (const Engine::Ref<Engine::Camera> camera = Engine::Camera::main()) {
        _cameraTransform = camera->transform();
    }
}

void DirectionInputDetector::OnPointerDown(const Engine::PointerEvent& event) {
    // The component's presence marks a press under way: OnDrag does nothing without it, and
    // OnPointerUp removes it.
    _contexts->input().ReplaceDirectionInput({0, 0});
    _referencePosition = event.position;
}

void DirectionInputDetector::OnDrag(const Engine::PointerEvent& event) {
    InputContext& input = _contexts->input();
    if (!input.hasDirectionInput()) {
        return;
    }
    const Engine::Vector2 d = event.position - _referencePosition;
    const float m = glm::length(d);
    Engine::Vector2 value{0, 0};
    // A drag back onto the reference point has no direction, and dividing by its length would
    // fail, so the value stays zero.
    if (m > 0) {
        const float dpi = Engine::Screen::dpi();
        const float trail = _inputConfig->joystic.dragSize * dpi;
        if (m > trail) {
            // Pulls the reference point after the finger so that turning back takes effect soon.
            // At 100 dpi and a dragSize of 0.75 the trail is 75 pixels: a drag of 100 moves the
            // reference by 25.
            _referencePosition += d / m * (m - trail);
        }
        // At 100 dpi and a size of 0.5, a drag of 25 pixels gives a length of 0.5, and 50 or more
        // gives 1.
        value = d / m * std::clamp(m / (_inputConfig->joystic.size * dpi), 0.0f, 1.0f);
    }
    input.ReplaceDirectionInput(value);
}

void DirectionInputDetector::OnPointerUp(const Engine::PointerEvent& /*event*/) {
    InputContext& input = _contexts->input();
    if (input.hasDirectionInput()) {
        input.RemoveDirectionInput();
    }
}

void DragInputDetector::Init() {
    _dpi = DetectorDpi();
}

void DragInputDetector::OnDrag(const Engine::PointerEvent& event) {
    _contexts->input().CreateEntity().AddDragInput(event.delta / _dpi);
}

void JoystickInputDetector::Init() {
    _joy = GetComponentInChildren<Engine::Joystick>(Engine::Search::IncludeInactive);
    if (!_joy) {
        throw Engine::Error("The joystick input \"{}\" needs a Joystick on its object or below it.", name());
    }
    _canvasGroup = RequireComponent<Engine::CanvasGroup>();
    InputContext& input = _contexts->input();
    // The context holds one joystick value, so a further detector uses the entity that is already
    // there. Update relies on it.
    if (!input.hasJoystickInput()) {
        input.CreateEntity().AddJoystickInput({0, 0});
    }
}

void JoystickInputDetector::Update() {
    // Read each frame, so a change of the setting shows or hides the joystick at once.
    if (_config) {
        Common::CanvasGroupExtensions::SetActive(_canvasGroup, _config->joystickInput);
    }
    // In place: the direction changes nearly every frame, and nothing wants to hear of each change.
    _contexts->input().joystickInput().value = _joy->direction();
}

void SwipeDetector::Start() {
    _dpi = DetectorDpi();
}

void SwipeDetector::Update() {
    const float now = Engine::Time::time();
    const Engine::Vector2 pointer = Engine::Input::pointerPosition();
    const InputConfig::Swipe& swipe = _inputConfig->swipe;
    if (Engine::Input::wasPointerPressed() && !_isTouching) {
        _isTouching = true;
        _startPosition = pointer;
        _startTime = now;
    } else if (Engine::Input::wasPointerReleased() || now > _startTime + swipe.time) {
        _isTouching = false;
    }
    // With no game time gone by, as while paused, the speed is not yet known.
    const float seconds = now - _startTime;
    if (_isTouching && seconds > 0 && glm::distance(_startPosition, pointer) > swipe.minDistance * _dpi) {
        // The value is a speed in pixels per second: 100 pixels in 0.2 seconds gives a length of
        // 500. Clearing the flag afterwards limits a press to one swipe.
        _contexts->input().CreateEntity().AddSwipe((pointer - _startPosition) / seconds);
        _isTouching = false;
    }
}

Engine::Event<bool>& SwipeDetectorContinuous::onInputStateChanged() {
    // One event shared by all detectors of this class, made at the first call.
    static Engine::Event<bool> event;
    return event;
}

void SwipeDetectorContinuous::Start() {
    _dpi = DetectorDpi();
}

void SwipeDetectorContinuous::Update() {
    if (Engine::Input::wasPointerPressed()) {
        SetTouching(true);
    } else if (Engine::Input::wasPointerReleased()) {
        // The check comes first because SetTouching(false) clears the samples it measures from.
        CheckSwipe();
        SetTouching(false);
        return;
    }
    if (!_isTouching) {
        return;
    }
    const float now = Engine::Time::time();
    // The front is the oldest sample. Dropping it once it is too old lets a swipe begin in the
    // middle of a long press, as distance is not measured from where the press started.
    if (!_inputBuffer.empty() && _inputBuffer.front().time < now - _inputConfig->swipe.time) {
        _inputBuffer.pop_front();
    }
    _inputBuffer.push_back({Engine::Input::pointerPosition(), now});
    CheckSwipe();
}

void SwipeDetectorContinuous::CheckSwipe() {
    if (!_isTouching || _inputBuffer.empty()) {
        return;
    }
    const InputConfig::Swipe& swipe = _inputConfig->swipe;
    const Engine::Vector2 d = Engine::Input::pointerPosition() - _inputBuffer.front().position;
    const float a = glm::length(d);
    const float lo = swipe.minDistance * _dpi;
    // Leaving here also keeps a zero length out of the division by `a` below.
    if (a <= lo) {
        return;
    }
    const float hi = swipe.maxDistance * _dpi;
    // With distances of 0.3 and 1.5 inches at 100 dpi, `lo` is 30 and `hi` 150, so 90 pixels gives
    // 0.5. Equal limits give 0 instead of a division by zero.
    const float strength = lo == hi ? 0.0f : std::clamp((a - lo) / (hi - lo), 0.0f, 1.0f);
    _contexts->input().CreateEntity().AddSwipe(d / a * strength);
    SetTouching(false);
}

void SwipeDetectorContinuous::SetTouching(bool isTouching) {
    if (!isTouching) {
        _inputBuffer.clear();
    }
    // Raises the event only on a real change, so a release that completes a swipe, and so gets
    // here twice, is announced once.
    if (std::exchange(_isTouching, isTouching) != isTouching) {
        onInputStateChanged().Invoke(isTouching);
    }
}

} // namespace Kelmaro
