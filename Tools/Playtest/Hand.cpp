/*
 * Lays gestures out as input events over the coming frames and hands the host one frame's events
 * at a time. Most gestures start at the end of the queue and so follow one another, while a double
 * tap may overlap queued waits and pauses. As events go out, the open press, pause and focus loss
 * are noted, and an interruption closes exactly those.
 */
#include "Tools/Playtest/Hand.h"

#include <algorithm>

namespace Playtest {

using Kind = Engine::HostEvent::Kind;

std::vector<Engine::HostEvent>& Hand::Frame(size_t offset) {
    while (_frames.size() <= offset) {
        _frames.emplace_back();
    }
    return _frames[offset];
}

void Hand::Tap(Engine::Vector2 at) {
    const size_t start = _frames.size();
    Frame(start).push_back({Kind::PointerDown, at});
    Frame(start + 1).push_back({Kind::PointerUp, at});
}

void Hand::Drag(Engine::Vector2 from, Engine::Vector2 to, int frames) {
    const size_t start = _frames.size();
    Frame(start).push_back({Kind::PointerDown, from});
    const int steps = std::max(frames, 1);
    // From x = 0 to x = 100 in 4 frames, the moves reach 25, 50, 75 and 100 on the four frames
    // after the press, and the release follows on the fifth.
    for (int step = 1; step <= steps; ++step) {
        const float along = static_cast<float>(step) / static_cast<float>(steps);
        Frame(start + step).push_back({Kind::PointerMove, from + (to - from) * along});
    }
    Frame(start + steps + 1).push_back({Kind::PointerUp, to});
}

size_t Hand::FirstFreeFrame() const {
    // Searches from the back and returns the index after the last pointer event: with one on frame
    // 1 of five queued frames, the answer is 2.
    for (size_t frame = _frames.size(); frame > 0; --frame) {
        for (const Engine::HostEvent& event : _frames[frame - 1]) {
            if (event.kind == Kind::PointerDown || event.kind == Kind::PointerMove || event.kind == Kind::PointerUp) {
                return frame;
            }
        }
    }
    return 0;
}

void Hand::DoubleTap(Engine::Vector2 at, int framesApart) {
    const size_t start = FirstFreeFrame();
    const size_t apart = static_cast<size_t>(std::max(framesApart, 0));
    Frame(start).push_back({Kind::PointerDown, at});
    // With presses 1 frame apart, this release and the second press share a frame, so the release
    // must be queued first.
    Frame(apart == 0 ? start : start + 1).push_back({Kind::PointerUp, at});
    Frame(start + apart).push_back({Kind::PointerDown, at});
    Frame(apart == 0 ? start : start + apart + 1).push_back({Kind::PointerUp, at});
}

void Hand::Pause(int frames) {
    const size_t start = _frames.size();
    Frame(start).push_back({Kind::Paused});
    Frame(start + static_cast<size_t>(std::max(frames, 1))).push_back({Kind::Resumed});
}

void Hand::LoseFocus(int frames) {
    const size_t start = _frames.size();
    Frame(start).push_back({Kind::FocusLost});
    Frame(start + static_cast<size_t>(std::max(frames, 1))).push_back({Kind::FocusGained});
}

void Hand::Interrupt() {
    // Presses still queued vanish here and need no release; only what the host has already
    // received is closed.
    _frames.clear();
    if (_fingerDownAt) {
        Frame(0).push_back({Kind::PointerUp, *_fingerDownAt});
    }
    if (_paused) {
        Frame(0).push_back({Kind::Resumed});
    }
    if (_unfocused) {
        Frame(0).push_back({Kind::FocusGained});
    }
}

void Hand::PressBack() {
    const size_t start = _frames.size();
    Frame(start).push_back({.kind = Kind::KeyDown, .key = Engine::Key::Back});
    Frame(start + 1).push_back({.kind = Kind::KeyUp, .key = Engine::Key::Back});
}

void Hand::Wait(int frames) {
    if (frames > 0) {
        // Asking for the last frame creates those before it: waiting 3 on an empty queue touches
        // offset 2 and adds three empty frames.
        Frame(_frames.size() + frames - 1);
    }
}

void Hand::BeforeFrame() {
    if (_frames.empty()) {
        return;
    }
    for (Engine::HostEvent& event : _frames.front()) {
        switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
            _fingerDownAt = event.position;
            break;
        case Kind::PointerUp:
            _fingerDownAt.reset();
            break;
        case Kind::Paused:
        case Kind::Resumed:
            _paused = event.kind == Kind::Paused;
            break;
        case Kind::FocusLost:
        case Kind::FocusGained:
            _unfocused = event.kind == Kind::FocusLost;
            break;
        default:
            break;
        }
        // The event is moved from, so its kind and position have to be read before this.
        _host.Send(std::move(event));
    }
    _frames.pop_front();
}

} // namespace Playtest
