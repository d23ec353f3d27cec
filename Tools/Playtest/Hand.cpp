#include "Tools/Playtest/Hand.h"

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
    for (int step = 1; step <= steps; ++step) {
        const float along = static_cast<float>(step) / static_cast<float>(steps);
        Frame(start + step).push_back({Kind::PointerMove, from + (to - from) * along});
    }
    Frame(start + steps + 1).push_back({Kind::PointerUp, to});
}

void Hand::PressBack() {
    const size_t start = _frames.size();
    Frame(start).push_back({.kind = Kind::KeyDown, .key = Engine::Key::Back});
    Frame(start + 1).push_back({.kind = Kind::KeyUp, .key = Engine::Key::Back});
}

void Hand::Wait(int frames) {
    if (frames > 0) {
        Frame(_frames.size() + frames - 1);
    }
}

void Hand::BeforeFrame() {
    if (_frames.empty()) {
        return;
    }
    for (Engine::HostEvent& event : _frames.front()) {
        _host.Send(std::move(event));
    }
    _frames.pop_front();
}

} // namespace Playtest
