/*
 * Sorts added systems into one list per pipeline step and later walks those lists to get services
 * to every member that can receive them. The lists hold plain pointers, while ownership goes on to
 * the base feature, so they are valid only as long as the base keeps the systems.
 */
#include "_Game/Sources/Core/InjectableFeature.h"

#include "Engine/Injection/Container.h"

namespace Kelmaro {

using Engine::Entities::ISystem;

InjectableFeature::InjectableFeature(std::string_view /*name*/) {}

Engine::Entities::Systems& InjectableFeature::Add(std::unique_ptr<ISystem> system) {
    // Taken before the move below empties the pointer; the system itself stays at the same
    // address. A null system is not allowed, as it is dereferenced here.
    ISystem& member = *system;
    // A nested group takes part in every step, whatever its members do.
    const bool isGroup = dynamic_cast<Engine::Entities::Systems*>(&member) != nullptr;
    if (isGroup || dynamic_cast<Engine::Entities::IInitializeSystem*>(&member)) {
        _initializeSystems.push_back(&member);
    }
    if (isGroup || dynamic_cast<Engine::Entities::IExecuteSystem*>(&member)) {
        _executeSystems.push_back(&member);
    }
    if (isGroup || dynamic_cast<Engine::Entities::ICleanupSystem*>(&member)) {
        _cleanupSystems.push_back(&member);
    }
    if (isGroup || dynamic_cast<Engine::Entities::ITearDownSystem*>(&member)) {
        _tearDownSystems.push_back(&member);
    }
    return Feature::Add(std::move(system));
}

// Nested groups sit in all four lists, so the walk multiplies: a system that initialises and
// executes inside one nested feature is reached 4 x 2 = 8 times.
void InjectableFeature::IncjectSelfAndChildren(Engine::Container& container) {
    InjectOrQueue(container, *this);
    InjectInChilndren(_cleanupSystems, container);
    InjectInChilndren(_executeSystems, container);
    InjectInChilndren(_initializeSystems, container);
    InjectInChilndren(_tearDownSystems, container);
}

void InjectableFeature::InjectOrQueue(Engine::Container& container, ISystem& member) {
    // Generated features and systems without services have nothing to receive.
    if (auto* injectable = dynamic_cast<Engine::Injectable*>(&member)) {
        container.QueueForInject(*injectable);
    }
}

void InjectableFeature::InjectInChilndren(std::span<ISystem* const> members, Engine::Container& container) {
    for (ISystem* member : members) {
        // A group that is not an InjectableFeature takes the other branch, and its own members are
        // not walked.
        if (auto* feature = dynamic_cast<InjectableFeature*>(member)) {
            feature->IncjectSelfAndChildren(container);
        } else {
            InjectOrQueue(container, *member);
        }
    }
}

} // namespace Kelmaro
