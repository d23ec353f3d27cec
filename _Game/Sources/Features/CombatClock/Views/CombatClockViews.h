#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Routines/Task.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockState.h"
#include "_Game/Sources/Features/GameState/Views/ViewListeners.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCombatClockListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <vector>

class Contexts;

namespace Engine {
class VirtualCamera;
}

namespace Kelmaro {

class GameStateService;

/// Shows its direct children only while the turn clock stands in one of the chosen states.
class EnableAllChildrenOnCombatClock final : public Engine::Behaviour,
                                             public IAnyGameStateListener,
                                             public IAnyCombatClockListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyCombatClock(GameEntity entity, const CombatClockState& current,
                          const CombatClockState& previous) override;

    std::vector<CombatClockState> states;

private:
    void OnDestroy() override;

    MetaEntity _stateListener;
    ClockListener _clock;
    Engine::Injected<Contexts> _contexts{this};
};

/// Raises the priority of the virtual camera on its object, a moment after the turn clock enters one of the chosen
/// states, and lowers it again when the clock leaves them; outside play the camera keeps its default priority.
class EnableUIOnCombatClock final : public Engine::Behaviour,
                                    public IAnyGameStateListener,
                                    public IAnyCombatClockListener {
public:
    static constexpr int CameraPriorityEnabled = 15;
    static constexpr int CameraPriorityDisabled = 10;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyCombatClock(GameEntity entity, const CombatClockState& current,
                          const CombatClockState& previous) override;

    std::vector<CombatClockState> _clockStates;
    int DefaultCMPriorityValue = 10;
    /// Seconds of real time between a change of the clock and the camera's answer.
    float Delay = 0;

private:
    void OnDestroy() override;
    Engine::Task<> ApplyLater(CombatClockState current);

    Engine::Ref<Engine::VirtualCamera> _camera;
    MetaEntity _stateListener;
    ClockListener _clock;
    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<GameStateService> _gameStateService{this};
};

} // namespace Kelmaro
