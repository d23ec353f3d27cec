#include "_Game/Sources/Features/GameState/Views/EnableOnGameState.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/GameObject.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <algorithm>

namespace Kelmaro {

void EnableOnGameState::Describe(Engine::Fields& fields) {
    fields.Add("toEnable", toEnable).Required();
    fields.Add("states", states);
    fields.Add("delay", delay).Tooltip("Seconds of game time before the object is shown; hiding is at once.");
}

void EnableOnGameState::Init() {
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
}

void EnableOnGameState::OnAnyGameState(MetaEntity /*entity*/, const GameState& current, const GameState& /*previous*/) {
    const bool listed = std::ranges::find(states, current) != states.end();
    if (listed && delay > 0) {
        // A later change of state does not call a pending one back, nor does hiding this object: the routine ends
        // only with this behaviour.
        Engine::StartRoutine(*this, EnableLater());
    } else if (toEnable) {
        toEnable->SetActive(listed);
    }
}

Engine::Task<> EnableOnGameState::EnableLater() {
    co_await Engine::Seconds(delay);
    if (toEnable) {
        toEnable->SetActive(true);
    }
}

void EnableOnGameState::OnDestroy() {
    if (_listener.isEnabled()) {
        _listener.Destroy();
    }
}

} // namespace Kelmaro
