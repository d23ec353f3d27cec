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

MetaEntity ListenToGameState(Contexts& contexts, IAnyGameStateListener* listener) {
    const MetaEntity entity = contexts.meta().CreateEntity();
    entity.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(listener));
    return entity;
}

/// A fresh registration for clock changes. The Game context is reset at every return to the menu, which ends the
/// old one; one that is still alive is dropped so that no change is heard twice.
GameEntity ListenToClock(Contexts& contexts, const GameEntity& old, IAnyCombatClockListener* listener) {
    if (old.isEnabled()) {
        old.Destroy();
    }
    const GameEntity entity = contexts.game().CreateEntity();
    entity.AddAnyCombatClockListener(Engine::Ref<IAnyCombatClockListener>(listener));
    return entity;
}

template <class Entity>
void Drop(const Entity& listener) {
    if (listener.isEnabled()) {
        listener.Destroy();
    }
}

bool IsInGameplay(Contexts& contexts) {
    MetaContext& meta = contexts.meta();
    return meta.hasGameState() && meta.gameState().current == GameState::Gameplay;
}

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
        OnAnyGameState(_stateListener, GameState::Gameplay, GameState::Gameplay);
    }
}

void EnableAllChildrenOnCombatClock::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                                    const GameState& /*previous*/) {
    if (current != GameState::Gameplay) {
        return;
    }
    _clockListener = ListenToClock(*_contexts, _clockListener, this);
    GameContext& game = _contexts->game();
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
    Drop(_clockListener);
    Drop(_stateListener);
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
        _clockListener = ListenToClock(*_contexts, _clockListener, this);
    }
}

void EnableUIOnCombatClock::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                           const GameState& /*previous*/) {
    if (current == GameState::Gameplay) {
        _clockListener = ListenToClock(*_contexts, _clockListener, this);
    } else if (_camera) {
        _camera->priority(DefaultCMPriorityValue);
    }
}

void EnableUIOnCombatClock::OnAnyCombatClock(GameEntity /*entity*/, const CombatClockState& current,
                                             const CombatClockState& /*previous*/) {
    // None is cancelled: after quick changes the last one, finishing last, decides.
    Engine::StartRoutine(*this, ApplyLater(current));
}

Engine::Task<> EnableUIOnCombatClock::ApplyLater(CombatClockState current) {
    co_await Engine::RealSeconds(Delay);
    // Play may have ended meanwhile, and then the default priority stands.
    if (_camera && _gameStateService->CurrentState() == GameState::Gameplay) {
        _camera->priority(Contains(_clockStates, current) ? CameraPriorityEnabled : CameraPriorityDisabled);
    }
}

void EnableUIOnCombatClock::OnDestroy() {
    Drop(_clockListener);
    Drop(_stateListener);
}

} // namespace Kelmaro
