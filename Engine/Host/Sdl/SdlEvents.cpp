/*
 * Turns SDL's events into host events. Poll hands them out one at a time from `_pending`, which
 * Translate and its helpers fill, because one SDL event can yield none, one or two of them.
 * `_fingers` holds the touches in the order in which they began, and its first entry plays the
 * pointer. SIGINT and SIGTERM reach the same queue as a quit, by way of a flag.
 */
#include "Engine/Host/Sdl/SdlEvents.h"

#include "Engine/Host/Sdl/SdlWindow.h"
#include "Engine/Input/Input.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <utility>

namespace Engine {
namespace {

using Kind = HostEvent::Kind;

// A signal handler can only set a flag; the next poll turns it into an event.
std::atomic<bool> isQuitSignalled = false;

void TakeQuitSignal(int) {
    isQuitSignalled = true;
}

// Empty for a key that the engine does not tell apart; TranslateKey then drops the event.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
    // By position too, since many layouts have no backquote key.
    if (key.scancode == SDL_SCANCODE_GRAVE) {
        return Key::Console;
    }
    static constexpr std::pair<SDL_Keycode, Key> Keys[] = {
        {SDLK_ESCAPE, Key::Back},
        {SDLK_AC_BACK, Key::Back},
        {SDLK_BACKQUOTE, Key::Console},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_TAB, Key::Tab},
        {SDLK_LEFT, Key::Left},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
    };
    for (const auto& [code, meaning] : Keys) {
        if (code == key.sym) {
            return meaning;
        }
    }
    return std::nullopt;
}

} // namespace

// The handlers that were in place before, kept so that the destructor can put them back.
struct SdlEvents::SignalHandlers {
    struct sigaction interrupt {};
    struct sigaction terminate {};
};

SdlEvents::SdlEvents(SdlWindow& window) : _window(window), _previousHandlers(std::make_unique<SignalHandlers>()) {
    // A signal left over from an earlier instance must not quit this one.
    isQuitSignalled = false;
    struct sigaction action {};
    action.sa_handler = &TakeQuitSignal;
    // Restarted, so that a signal never breaks off a call into the display or the driver.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &_previousHandlers->interrupt);
    sigaction(SIGTERM, &action, &_previousHandlers->terminate);
}

SdlEvents::~SdlEvents() {
    sigaction(SIGINT, &_previousHandlers->interrupt, nullptr);
    sigaction(SIGTERM, &_previousHandlers->terminate, nullptr);
}

std::optional<HostEvent> SdlEvents::Poll() {
    // Reads and clears the flag in one step, so a signal that arrives in between is not lost.
    if (isQuitSignalled.exchange(false)) {
        _pending.push_back({Kind::Quit});
    }
    SDL_Event event;
    // SDL is asked only when nothing is pending, which keeps events in order. The loop goes on
    // past events that translate to nothing, so an empty result means that SDL has run out too.
    while (_pending.empty() && SDL_PollEvent(&event)) {
        Translate(event);
    }
    if (_pending.empty()) {
        return std::nullopt;
    }
    HostEvent next = std::move(_pending.front());
    _pending.pop_front();
    return next;
}

void SdlEvents::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp;
            _pending.push_back({kind, _window.PointToPixels({event.button.x, event.button.y})});
        }
        break;
    case SDL_MOUSEMOTION:
        // While a finger is tracked, it alone moves the pointer.
        if (_fingers.empty()) {
            _pending.push_back({Kind::PointerMove, _window.PointToPixels({event.motion.x, event.motion.y})});
        }
        break;
    case SDL_MOUSEWHEEL:
        _pending.push_back({Kind::Scroll, {event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateFinger(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event);
        break;
    case SDL_TEXTINPUT:
        _pending.push_back({.kind = Kind::Text, .text = event.text.text});
        break;
    case SDL_WINDOWEVENT:
        TranslateWindow(event);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
        break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        _pending.push_back({Kind::Quit});
        break;
    default:
        break;
    }
}

void SdlEvents::TranslateFinger(const SDL_Event& event) {
    // A touchpad reports fingers too, but they are not places on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    const Vector2 position = _window.FractionToPixels({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN) {
        if (_fingers.empty()) {
            _pending.push_back({Kind::PointerDown, position});
        }
        // Without multi-touch only the first finger is recorded, so the moves and lifts of later
        // ones end at the lookup below.
        if (_fingers.empty() || Input::multiTouchEnabled()) {
            _fingers.push_back({event.tfinger.fingerId, position});
        }
        return;
    }

    const auto finger = std::ranges::find(_fingers, event.tfinger.fingerId, &Finger::id);
    if (finger == _fingers.end()) {
        return;
    }
    // Kept up to date for every finger, not just the pointer, since any of them may have to take
    // over from its last place.
    finger->position = position;
    // Worked out before the erase, which invalidates the iterator.
    const bool isPointer = finger == _fingers.begin();
    if (isPointer) {
        _pending.push_back({event.type == SDL_FINGERUP ? Kind::PointerUp : Kind::PointerMove, position});
    }
    if (event.type == SDL_FINGERUP) {
        _fingers.erase(finger);
        // The oldest finger left becomes the pointer. With A and then B down, lifting A sends
        // PointerUp at A's place and PointerDown at B's; lifting B instead sends nothing.
        if (isPointer && !_fingers.empty()) {
            _pending.push_back({Kind::PointerDown, _fingers.front().position});
        }
    }
}

void SdlEvents::TranslateKey(const SDL_Event& event) {
    const std::optional<Key> key = KeyOf(event.key.keysym);
    // Editing keys repeat; a held back key must not close one window after another.
    if (key && !(event.key.repeat && (key == Key::Back || key == Key::Console))) {
        _pending.push_back({.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .key = *key});
    }
}

void SdlEvents::TranslateWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        // Sends no event; the window measures itself again, as its size or its display has
        // changed.
        _window.Measure();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        _pending.push_back({Kind::FocusGained});
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _pending.push_back({Kind::FocusLost});
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimized window may come back maximized, so this ends a pause as well.
    case SDL_WINDOWEVENT_MAXIMIZED:
        SetPaused(false);
        break;
    default:
        break;
    }
}

void SdlEvents::SetPaused(bool isPaused) {
    // Minimizing and entering the background can both report the same pause. Only a change is
    // passed on, so Paused and Resumed always alternate.
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        _pending.push_back({isPaused ? Kind::Paused : Kind::Resumed});
    }
}

} // namespace Engine
