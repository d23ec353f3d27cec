#pragma once

#include "Engine/Host/HeadlessHost.h"

#include <deque>
#include <vector>

namespace Playtest {

/// Acts on the game as a person does, through the host's input: each gesture is queued and played out over frames.
class Hand {
public:
    explicit Hand(Engine::HeadlessHost& host) : _host(host) {}

    /// Down on one frame, up on the next.
    void Tap(Engine::Vector2 at);
    /// Down, a move on each of `frames` frames along the straight line, then up where it ends.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames);
    void PressBack();
    /// Does nothing for that many frames.
    void Wait(int frames);

    /// True when every gesture has been played out.
    bool isIdle() const { return _frames.empty(); }
    /// Hands the host what is due on the coming frame; call it once before each frame.
    void BeforeFrame();

private:
    std::vector<Engine::HostEvent>& Frame(size_t offset);

    Engine::HeadlessHost& _host;
    // One entry per coming frame, after those already queued.
    std::deque<std::vector<Engine::HostEvent>> _frames;
};

} // namespace Playtest
