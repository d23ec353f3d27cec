/*
 * Registers TickPhysicsSystem as this feature's only system and hands it the contexts.
 */
#include "_Game/Sources/Features/Physics/PhysicsSystem.h"

#include "_Game/Sources/Features/Physics/Systems/TickPhysicsSystem.h"

namespace Kelmaro {

PhysicsSystem::PhysicsSystem(Contexts& contexts) : InjectableFeature("PhysicsSystem") {
    Add<TickPhysicsSystem>(contexts);
}

} // namespace Kelmaro
