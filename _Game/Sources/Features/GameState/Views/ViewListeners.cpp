/*
 * Gives views their registrations for state and turn clock changes, each on an entity made for
 * that purpose. State listeners live in the Meta context and clock listeners in the Game context,
 * so the two can end at different times. The caller keeps the returned or stored entity and ends
 * it through DestroyListener.
 */
#include "_Game/Sources/Features/GameState/Views/ViewListeners.h"

#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

MetaEntity ListenToGameState(Contexts& contexts, IAnyGameStateListener* listener) {
    const MetaEntity entity = contexts.meta().CreateEntity();
    entity.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(listener));
    return entity;
}

bool IsInGameplay(Contexts& contexts) {
    MetaContext& meta = contexts.meta();
    // The presence test must come first, so that the state is not read before one has been set;
    // until then the answer is false.
    return meta.hasGameState() && meta.gameState().current == GameState::Gameplay;
}

void ClockListener::Listen(Contexts& contexts, Engine::Ref<IAnyCombatClockListener> listener) {
    Stop();
    _entity = contexts.game().CreateEntity();
    _entity.AddAnyCombatClockListener(listener);
}

void ClockListener::Stop() {
    // The handle is kept, not cleared; the isEnabled check in DestroyListener is what lets Stop be
    // called again.
    DestroyListener(_entity);
}

} // namespace Kelmaro
