#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Host/Host.h"

#include <functional>
#include <span>

/// The primary pointer (the mouse, or the first finger) and the keys, as they stand this frame.
namespace Engine::Input {

/// Pixels from the screen's lower left corner.
Vector2 pointerPosition();
bool isPointerHeld();
bool wasPointerPressed();
bool wasPointerReleased();
bool wasKeyPressed(Key key);

/// This frame's pointer, key and text events in order, for code that must not miss a tap shorter than a frame.
std::span<const HostEvent> events();

/// When off, a second finger is ignored; when on, it takes over as the pointer once the first lifts.
bool multiTouchEnabled();
void multiTouchEnabled(bool enabled);

/// Lets an overlay, such as the console, see each event first. It returns true to keep the event from the game.
/// Once its owner is gone it is never asked again.
void AddFilter(const Tracked& owner, std::function<bool(const HostEvent&)> filter);

/// For the application: forgets the last frame's changes, and takes in one event.
void BeginFrame();
void Receive(const HostEvent& event);

} // namespace Engine::Input
