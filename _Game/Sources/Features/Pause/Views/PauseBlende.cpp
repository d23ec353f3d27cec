/*
 * Switches its own object on and off with the Paused flag's added and removed events. Because a
 * reset of the Game context takes the listener entity with it, UpdateCallback checks that entity
 * on each call from the update manager and registers a new one when it is gone.
 */
#include "_Game/Sources/Features/Pause/Views/PauseBlende.h"

#include "Engine/Scene/GameObject.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"

namespace Kelmaro {

void PauseBlende::Init() {
    _self = gameObject();
    Register();
    _self->SetActive(false);
    // The overlay is hidden most of the time, so it cannot watch for a reset from its own updates.
    _updateManager->Subscribe(Engine::Ref<Common::IUpdateable>(this));
}

void PauseBlende::Register() {
    _listener = _contexts->game().CreateEntity();
    _listener.AddAnyPausedListener(Engine::Ref<IAnyPausedListener>(this));
    _listener.AddAnyPausedRemovedListener(Engine::Ref<IAnyPausedRemovedListener>(this));
}

void PauseBlende::UpdateCallback() {
    if (!_listener.isEnabled()) {
        Register();
        // The flag may have changed while no listener was registered, so the overlay takes its
        // present value instead of waiting for an event.
        _self->SetActive(_contexts->game().isPaused());
    }
}

void PauseBlende::OnAnyPaused(GameEntity /*entity*/) {
    _self->SetActive(true);
}

void PauseBlende::OnAnyPausedRemoved(GameEntity /*entity*/) {
    _self->SetActive(false);
}

void PauseBlende::OnDestroy() {
    if (_updateManager) {
        _updateManager->UnSubscribe(Engine::Ref<Common::IUpdateable>(this));
    }
    // A context reset may already have destroyed the entity.
    if (_listener.isEnabled()) {
        _listener.Destroy();
    }
}

} // namespace Kelmaro
