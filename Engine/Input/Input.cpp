#include "Engine/Input/Input.h"

#include "Engine/Core/PerApplication.h"

#include <vector>

namespace Engine::Input {
namespace {

struct InputState {
    std::vector<HostEvent> events;
    std::vector<std::function<bool(const HostEvent&)>> filters;
    Vector2 pointerPosition;
    bool isPointerHeld = false;
    bool multiTouchEnabled = false;
};

InputState& State() {
    return PerApplication<InputState>();
}

bool Happened(HostEvent::Kind kind) {
    return std::ranges::find(State().events, kind, &HostEvent::kind) != State().events.end();
}

} // namespace

Vector2 pointerPosition() {
    return State().pointerPosition;
}

bool isPointerHeld() {
    return State().isPointerHeld;
}

bool wasPointerPressed() {
    return Happened(HostEvent::Kind::PointerDown);
}

bool wasPointerReleased() {
    return Happened(HostEvent::Kind::PointerUp);
}

bool wasKeyPressed(Key key) {
    return std::ranges::any_of(State().events, [key](const HostEvent& event) {
        return event.kind == HostEvent::Kind::KeyDown && event.key == key;
    });
}

std::span<const HostEvent> events() {
    return State().events;
}

bool multiTouchEnabled() {
    return State().multiTouchEnabled;
}

void multiTouchEnabled(bool enabled) {
    State().multiTouchEnabled = enabled;
}

void AddFilter(std::function<bool(const HostEvent&)> filter) {
    State().filters.push_back(std::move(filter));
}

void BeginFrame() {
    State().events.clear();
}

void Receive(const HostEvent& event) {
    using enum HostEvent::Kind;
    InputState& state = State();
    bool isKept = false;
    for (size_t i = 0; i < state.filters.size() && !isKept; ++i) {
        isKept = state.filters[i](event);
    }
    // The game hears the end of exactly those presses whose start it heard, whatever an overlay wants.
    if (event.kind == PointerUp ? !state.isPointerHeld : isKept) {
        return;
    }
    if (event.kind == PointerDown || event.kind == PointerUp) {
        state.isPointerHeld = event.kind == PointerDown;
    }
    if (event.kind == PointerDown || event.kind == PointerMove || event.kind == PointerUp) {
        state.pointerPosition = event.position;
    }
    state.events.push_back(event);
}

} // namespace Engine::Input
