#pragma once

#include "Engine/Entities/IComponent.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockState.h"

class Contexts;

namespace Kelmaro {

/// The turn state of the fight and the state before it.
struct CombatClockComponent final : Engine::Entities::IComponent {
    CombatClockState current = CombatClockState::None;
    CombatClockState previous = CombatClockState::None;

    /// Asks for one step on an entity of its own; the clock's progression chooses the state.
    void ProgressClock(Contexts& contexts) const;
};

/// Asks the combat clock to take this state next instead of the usual one.
struct CustomCombatClockRequestComponent final : Engine::Entities::IComponent {
    CombatClockState nextState = CombatClockState::None;
};

/// Asks the combat clock to move on one step.
struct ProgressCombatClockRequestComponent final : Engine::Entities::IComponent {};

} // namespace Kelmaro
