/*
 * Builds the tree of systems behind bumpers, gates and splitters and makes their content types
 * known. The top feature holds one feature per kind of object, and those hold the systems that
 * react to contacts.
 */
#include "_Game/Sources/Features/Interactables/InteractablesSystem.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_Game/Sources/Features/Interactables/Config/InteractablesConfig.h"
#include "_Game/Sources/Features/Interactables/Systems/InteractableSystems.h"
#include "_Game/Sources/Features/Interactables/Views/InteractableViews.h"

namespace Kelmaro {

InteractablesSystem::InteractablesSystem(Contexts& contexts) : InjectableFeature("InteractablesSystem") {
    Add<BumpersSystem>(contexts);
    Add<GateMultipliersSystem>(contexts);
    Add<SplittersSystem>(contexts);
}

BumpersSystem::BumpersSystem(Contexts& contexts) : InjectableFeature("BumpersSystem") {
    Add<ShurikenHitBumperSystem>(contexts);
}

GateMultipliersSystem::GateMultipliersSystem(Contexts& contexts) : InjectableFeature("GateMultipliersSystem") {
    Add<MultiplyBubblesSystem>(contexts);
    Add<MultiplyShurikensSystem>(contexts);
    // Takes back the SpawnParent mark that the two systems above put on their copies, once a copy
    // has left its gate.
    Add<RemoveMultiplyParentSystem>(contexts);
}

SplittersSystem::SplittersSystem(Contexts& contexts) : InjectableFeature("SplittersSystem") {
    Add<SplitShurikenSystem>(contexts);
}

void RegisterInteractableTypes(Engine::TypeRegistry& types) {
    types.Add<InteractablesConfig>();
    // These behaviours give scene objects their bumper and gate data, their animation and their
    // motion.
    types.Add<AddBumperComponent, AddGateMultiplierComponent, BumperBehaviour, GateViewBehaviour, MovingBumper,
              SpinningBumperScript>();
}

} // namespace Kelmaro
