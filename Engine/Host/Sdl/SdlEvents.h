#pragma once

#include "Engine/Host/Host.h"

#include <deque>
#include <memory>
#include <vector>

union SDL_Event;

namespace Engine {

class SdlWindow;

/// Turns SDL's events into the host's. The left mouse button and the first finger make one pointer.
class SdlEvents {
public:
    /// Also turns SIGINT and SIGTERM into a request to quit, for as long as it exists.
    explicit SdlEvents(SdlWindow& window);
    SdlEvents(const SdlEvents&) = delete;
    SdlEvents& operator=(const SdlEvents&) = delete;
    ~SdlEvents();

    std::optional<HostEvent> Poll();

private:
    struct Finger {
        int64_t id;
        Vector2 position;
    };

    void Translate(const SDL_Event& event);
    void TranslateFinger(const SDL_Event& event);
    void TranslateKey(const SDL_Event& event);
    void TranslateWindow(const SDL_Event& event);
    void SetPaused(bool isPaused);

    SdlWindow& _window;
    std::deque<HostEvent> _pending;
    /// In the order they came down; the first is the pointer.
    std::vector<Finger> _fingers;
    bool _isPaused = false;
    struct SignalHandlers;
    std::unique_ptr<SignalHandlers> _previousHandlers;
};

} // namespace Engine
