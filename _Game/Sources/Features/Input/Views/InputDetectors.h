#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Ui/Pointer.h"

#include <deque>

class Contexts;

namespace Engine {
class CanvasGroup;
class Joystick;
} // namespace Engine

namespace Kelmaro {

class InputConfig;

/// The screen's density for turning pixels into inches, never below that of an old desktop screen.
float DetectorDpi();

/// A direction pad under the finger: the way from a reference point to the pointer, full at `joystic.size` inches.
/// The reference point trails the finger by at most `joystic.dragSize` inches.
class DirectionInputDetector final : public Engine::Behaviour,
                                     public Engine::IPressHandler,
                                     public Engine::IDragHandler {
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    bool usesDragThreshold() const override { return false; }

private:
    void Init() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<InputConfig> _inputConfig{this};
    Engine::Vector2 _referencePosition;
    Engine::Ref<Engine::Transform> _cameraTransform;
};

/// Turns each drag step of the pointer into an entity holding the step in inches.
class DragInputDetector final : public Engine::Behaviour, public Engine::IDragHandler {
public:
    void OnDrag(const Engine::PointerEvent& event) override;
    bool usesDragThreshold() const override { return false; }

private:
    void Init() override;

    Engine::Injected<Contexts> _contexts{this};
    float _dpi = 72;
};

/// Copies the on-screen joystick's direction into the context each frame, and shows it only when configured to.
class JoystickInputDetector final : public Engine::Behaviour {
private:
    void Init() override;
    void Update() override;

    Engine::Injected<InputConfig> _config{this};
    Engine::Injected<Contexts> _contexts{this};
    Engine::Ref<Engine::Joystick> _joy;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

/// A quick flick: a press that travels `swipe.minDistance` inches within `swipe.time` seconds; its value is the
/// velocity in pixels per second.
class SwipeDetector final : public Engine::Behaviour {
private:
    void Start() override;
    void Update() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<InputConfig> _inputConfig{this};
    Engine::Vector2 _startPosition;
    float _startTime = 0;
    bool _isTouching = false;
    float _dpi = 72;
};

/// A swipe measured over the last `swipe.time` seconds of a held press, so a slow start does not spoil a quick
/// finish; its value is a direction whose length is the strength from 0 to 1.
class SwipeDetectorContinuous final : public Engine::Behaviour {
public:
    /// Told true when a press starts being watched and false when it stops.
    static Engine::Event<bool>& onInputStateChanged();

private:
    struct InputSnapshot {
        Engine::Vector2 position;
        float time = 0;
    };

    void Start() override;
    void Update() override;
    void CheckSwipe();
    void SetTouching(bool isTouching);

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<InputConfig> _inputConfig{this};
    bool _isTouching = false;
    float _dpi = 72;
    std::deque<InputSnapshot> _inputBuffer;
};

} // namespace Kelmaro
