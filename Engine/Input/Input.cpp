/*
 * Gathers one frame's host events and answers questions about the pointer and keys from them.
 * BeginFrame empties the list; Receive then offers each event to the filters, updates the pointer
 * state and appends the event. Position and held state outlast the frame, while presses and
 * releases are visible only until the next BeginFrame.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/PerApplication.h"

#include <vector>

namespace Engine::Input {
namespace {

struct Filter {
    ObjectId owner;
    std::function<bool(const HostEvent&)> keeps;
};

struct InputState {
    std::vector<HostEvent> events;
    std::vector<Filter> filters;
    Vector2 pointerPosition;
    bool isPointerHeld = false;
    bool multiTouchEnabled = false;
};

InputState& State() {
    return PerApplication<InputState>();
}

bool Happened(HostEvent::Kind kind) {
    // A press and its release within one frame are both found here, although isPointerHeld is
    // already false again.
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
    // The span views the live list, so it must not be kept past the next BeginFrame or Receive.
    return State().events;
}

bool multiTouchEnabled() {
    return State().multiTouchEnabled;
}

void multiTouchEnabled(bool enabled) {
    State().multiTouchEnabled = enabled;
}

void AddFilter(const Tracked& owner, std::function<bool(const HostEvent&)> filter) {
    // Receive only skips filters whose owner is gone; they leave the list here, when another is
    // added.
    std::erase_if(State().filters, [](const Filter& added) { return !added.owner.IsAlive(); });
    State().filters.push_back({owner.objectId(), std::move(filter)});
}

void BeginFrame() {
    State().events.clear();
}

void Receive(const HostEvent& event) {
    using enum HostEvent::Kind;
    InputState& state = State();
    bool isKept = false;
    // By index and by copy, since a filter may add another or end its own owner.
    for (size_t i = 0; i < state.filters.size() && !isKept; ++i) {
        if (state.filters[i].owner.IsAlive()) {
            const std::function<bool(const HostEvent&)> keeps = state.filters[i].keeps;
            isKept = keeps(event);
        }
    }
    // The game hears the end of exactly those presses whose start it heard, whatever an overlay wants.
    if (event.kind == PointerUp ? !state.isPointerHeld : isKept) {
        // If a filter kept the press, isPointerHeld stayed false, so the release is dropped too,
        // even if no filter wants it.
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
