#pragma once

#include "Engine/Host/HeadlessHost.h"

#include <deque>
#include <optional>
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
    /// Two taps on one spot whose presses come `framesApart` frames apart; 0 puts both taps in one frame. Unlike the
    /// other gestures it does not wait for queued waits, pauses or focus losses: it starts on the coming frame, or
    /// once the finger is free of a press still queued.
    void DoubleTap(Engine::Vector2 at, int framesApart);
    void PressBack();
    /// The game is sent to the background and brought back `frames` frames later.
    void Pause(int frames);
    /// The window loses the focus and gets it back `frames` frames later.
    void LoseFocus(int frames);
    /// Does nothing for that many frames.
    void Wait(int frames);

    /// Drops what is still queued, as a person who stops in the middle of a gesture: a finger that is down is lifted,
    /// and a game sent away is brought back, on the coming frame.
    void Interrupt();

    /// True when every gesture has been played out.
    bool isIdle() const { return _frames.empty(); }
    /// Hands the host what is due on the coming frame; call it once before each frame.
    void BeforeFrame();

private:
    std::vector<Engine::HostEvent>& Frame(size_t offset);
    /// The first coming frame after every queued pointer event.
    size_t FirstFreeFrame() const;

    Engine::HeadlessHost& _host;
    // One entry per coming frame, after those already queued.
    std::deque<std::vector<Engine::HostEvent>> _frames;
    // What has been handed to the host, so that an interruption leaves no press, pause or focus loss open.
    std::optional<Engine::Vector2> _fingerDownAt;
    bool _paused = false;
    bool _unfocused = false;
};

} // namespace Playtest
