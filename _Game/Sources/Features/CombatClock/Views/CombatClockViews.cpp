/*
 * Ties scene objects to the combat clock by two listeners in a row: a game state listener made in
 * Init, and a clock listener that starts once the state is Gameplay. From then on clock changes
 * reach OnAnyCombatClock, which compares the new state with a configured list. One class switches
 * its children at once, the other changes a camera priority after a delay. Both drop their two
 * listeners in OnDestroy.
 */
#include "_Game/Sources/Features/CombatClock/Views/CombatClockViews.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/Scene/GameObject.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <algorithm>

namespace Kelmaro {

namespace {

// An empty list matches no state, so a component left without states hides its children or keeps
// its camera at the lower priority.
bool Contains(const std::vector<CombatClockState>& states, CombatClockState state) {
    return std::ranges::find(states, state) != states.end();
}

} // namespace

void EnableAllChildrenOnCombatClock::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("states", states).Tooltip("Clock states in which the children show.");
}

void EnableAllChildrenOnCombatClock::Init() {
    _stateListener = ListenToGameState(*_contexts, this);
    // A view that arrives with a scene loaded during play follows the clock from then on.
    if (IsInGameplay(*_contexts)) {
        // The handler reads only the current state, so the listener entity and the repeated
        // Gameplay merely fill its other parameters.
        OnAnyGameState(_stateListener, GameState::Gameplay, GameState::Gameplay);
    }
}

void EnableAllChildrenOnCombatClock::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                                    const GameState& /*previous*/) {
    // Leaving play changes nothing here: the children stay as the last clock change left them.
    if (current != GameState::Gameplay) {
        return;
    }
    _clock.Listen(*_contexts, Engine::Ref<IAnyCombatClockListener>(this));
    GameContext& game = _contexts->game();
    // The clock may have been set before this view began to listen, so its present value is
    // applied at once instead of waiting for the next change.
    if (game.hasCombatClock()) {
        OnAnyCombatClock(game.combatClockEntity(), game.combatClock().current, game.combatClock().previous);
    }
}

void EnableAllChildrenOnCombatClock::OnAnyCombatClock(GameEntity /*entity*/, const CombatClockState& current,
                                                      const CombatClockState& /*previous*/) {
    const bool show = Contains(states, current);
    for (const Engine::Ref<Engine::Transform>& child : transform()->children()) {
        child->gameObject()->SetActive(show);
    }
}

void EnableAllChildrenOnCombatClock::OnDestroy() {
    _clock.Stop();
    DestroyListener(_stateListener);
}

void EnableUIOnCombatClock::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("_clockStates", _clockStates).Tooltip("Clock states in which the camera takes over.");
    fields.Add("DefaultCMPriorityValue", DefaultCMPriorityValue).Tooltip("The camera's priority outside play.");
    fields.Add("Delay", Delay).AtLeast(0).Tooltip("Seconds of real time before the camera answers the clock.");
}

void EnableUIOnCombatClock::Init() {
    _camera = gameObject()->GetComponent<Engine::VirtualCamera>();
    _stateListener = ListenToGameState(*_contexts, this);
    if (IsInGameplay(*_contexts)) {
        _clock.Listen(*_contexts, Engine::Ref<IAnyCombatClockListener>(this));
    }
}

void EnableUIOnCombatClock::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                           const GameState& /*previous*/) {
    if (current == GameState::Gameplay) {
        _clock.Listen(*_contexts, Engine::Ref<IAnyCombatClockListener>(this));
    } else if (_camera) {
        // Written directly, without the delay that clock changes go through.
        _camera->priority(DefaultCMPriorityValue);
    }
}

void EnableUIOnCombatClock::OnAnyCombatClock(GameEntity /*entity*/, const CombatClockState& current,
                                             const CombatClockState& /*previous*/) {
    // None is cancelled: after quick changes the last one, finishing last, decides.
    Engine::StartRoutine(*this, ApplyLater(current));
}

// The state is taken by value because the coroutine outlives the call that started it, and a
// reference to the caller's argument could dangle after the wait. With states holding only
// PlayerAttack, a change to PlayerAttack gives priority 15 and a change to PlayerRun gives 10.
Engine::Task<> EnableUIOnCombatClock::ApplyLater(CombatClockState current) {
    co_await Engine::RealSeconds(Delay);
    // Play may have ended meanwhile, and then the default priority stands.
    if (_camera && _gameStateService->CurrentState() == GameState::Gameplay) {
        _camera->priority(Contains(_clockStates, current) ? CameraPriorityEnabled : CameraPriorityDisabled);
    }
}

void EnableUIOnCombatClock::OnDestroy() {
    _clock.Stop();
    DestroyListener(_stateListener);
}

} // namespace Kelmaro
