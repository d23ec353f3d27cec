/*
 * Sorts systems into one list per step as they are added, so that running a step is a plain walk
 * over ready pointers. The step lists borrow from the owning list, from which nothing here removes
 * a member, so they stay valid as long as the group does. The reactive calls walk the owning list
 * instead and test each member's type every time.
 */
#include "Engine/Entities/Systems.h"

#include "Engine/Entities/EntityError.h"

namespace Engine::Entities {

Systems& Systems::Add(std::unique_ptr<ISystem> system) {
    if (!system) {
        throw EntityError("Cannot add a missing system.", "Make the system before adding it.");
    }
    // Taken before the move, which leaves `system` null.
    ISystem* added = system.get();
    _systems.push_back(std::move(system));
    // ISystem is a virtual base, so a static_cast could not get from it to an interface. The four
    // tests are independent: a nested group lands in all four lists, and a system that implements
    // none is still owned.
    if (auto* step = dynamic_cast<IInitializeSystem*>(added)) {
        _initialize.push_back(step);
    }
    if (auto* step = dynamic_cast<IExecuteSystem*>(added)) {
        _execute.push_back(step);
    }
    if (auto* step = dynamic_cast<ICleanupSystem*>(added)) {
        _cleanup.push_back(step);
    }
    if (auto* step = dynamic_cast<ITearDownSystem*>(added)) {
        _tearDown.push_back(step);
    }
    return *this;
}

// Each step walks by position, so a system added during a step also takes part in it.
void Systems::Initialize() {
    for (size_t i = 0; i < _initialize.size(); ++i) {
        _initialize[i]->Initialize();
    }
}

void Systems::Execute() {
    for (size_t i = 0; i < _execute.size(); ++i) {
        _execute[i]->Execute();
    }
}

void Systems::Cleanup() {
    for (size_t i = 0; i < _cleanup.size(); ++i) {
        _cleanup[i]->Cleanup();
    }
}

void Systems::TearDown() {
    for (size_t i = 0; i < _tearDown.size(); ++i) {
        _tearDown[i]->TearDown();
    }
}

void Systems::ActivateReactiveSystems() {
    for (size_t i = 0; i < _systems.size(); ++i) {
        ISystem* system = _systems[i].get();
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) {
            reactive->Activate();
        }
        // Systems does not implement IReactiveSystem, so this second test is what reaches the
        // members of a nested group.
        if (auto* nested = dynamic_cast<Systems*>(system)) {
            nested->ActivateReactiveSystems();
        }
    }
}

void Systems::DeactivateReactiveSystems() {
    for (size_t i = 0; i < _systems.size(); ++i) {
        ISystem* system = _systems[i].get();
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) {
            reactive->Deactivate();
        }
        if (auto* nested = dynamic_cast<Systems*>(system)) {
            nested->DeactivateReactiveSystems();
        }
    }
}

void Systems::ClearReactiveSystems() {
    for (size_t i = 0; i < _systems.size(); ++i) {
        ISystem* system = _systems[i].get();
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) {
            reactive->Clear();
        }
        if (auto* nested = dynamic_cast<Systems*>(system)) {
            nested->ClearReactiveSystems();
        }
    }
}

} // namespace Engine::Entities
