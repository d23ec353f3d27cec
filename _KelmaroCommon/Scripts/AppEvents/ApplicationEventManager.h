/*
 * Turns the engine's quit and pause callbacks into events that other objects can subscribe to.
 * Each callback invokes one event, and the accessors return that same event by reference, so its
 * subscribers share it.
 */
#pragma once

#include "_KelmaroCommon/Scripts/AppEvents/IApplicationEventService.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// Passes the engine's quit and pause notifications on as events.
class ApplicationEventManager final : public Behaviour, public IApplicationEventService {
public:
    BetterEvent<>& ApplicationQuit() override { return _quit; }
    BetterEvent<bool>& ApplicationPause() override { return _pause; }

private:
    void OnApplicationQuit() override { _quit.Invoke(); }
    void OnApplicationPause(bool isPaused) override { _pause.Invoke(isPaused); }

    BetterEvent<> _quit{10};
    BetterEvent<bool> _pause{10};
};

} // namespace Kelmaro::Common
