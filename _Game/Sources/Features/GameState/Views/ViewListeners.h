#pragma once

#include "_Game/Sources/Generated/Events/Interfaces/IAnyCombatClockListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Kelmaro {

/// A registration for game state changes, on a Meta entity of its own that the view destroys when it goes.
MetaEntity ListenToGameState(Contexts& contexts, IAnyGameStateListener* listener);

/// Ends a registration that is still alive; one that a context's reset has already ended is left alone.
template <class Entity>
void DestroyListener(const Entity& listener) {
    if (listener.isEnabled()) {
        listener.Destroy();
    }
}

/// True while a level is being played.
bool IsInGameplay(Contexts& contexts);

/// A view's registration for turn clock changes. The Game context is reset at every return to the menu, which ends
/// the registration with it, so a view listens again at each entry into play; listening again drops a registration
/// that is still alive, so that no change is heard twice.
class ClockListener {
public:
    void Listen(Contexts& contexts, Engine::Ref<IAnyCombatClockListener> listener);
    void Stop();

private:
    GameEntity _entity;
};

} // namespace Kelmaro
