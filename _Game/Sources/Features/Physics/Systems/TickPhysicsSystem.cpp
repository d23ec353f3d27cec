#include "_Game/Sources/Features/Physics/Systems/TickPhysicsSystem.h"

#include "Engine/Physics/Physics.h"
#include "_Game/Sources/Core/FrameTimer.h"

namespace Kelmaro {

TickPhysicsSystem::TickPhysicsSystem(Contexts& /*contexts*/) {}

void TickPhysicsSystem::Execute() {
    // The step read at start-up, not the engine's present one: a slower time scale means fewer steps, not shorter.
    Engine::Physics2D::Simulate(_frameTimer->FixedStep);
    Engine::Physics::Simulate(_frameTimer->FixedStep);
}

} // namespace Kelmaro
