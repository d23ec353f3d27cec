/*
 * Runs one kind of update over a packed array of behaviours. Each behaviour stores its own index
 * there, in one slot per kind, so adding and removing need no search. Removal only nulls the
 * entry, and the next Run compacts the array before it iterates.
 */
#include "Engine/Scene/UpdateList.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

int& UpdateList::SlotOf(Behaviour& behaviour) const {
    return behaviour._updateSlots[static_cast<size_t>(_kind)];
}

void UpdateList::Add(Behaviour& behaviour) {
    if (SlotOf(behaviour) == Behaviour::NotListed) {
        SlotOf(behaviour) = static_cast<int>(_behaviours.size());
        _behaviours.push_back(&behaviour);
    }
}

void UpdateList::Remove(Behaviour& behaviour) {
    if (SlotOf(behaviour) >= 0) {
        _behaviours[SlotOf(behaviour)] = nullptr;
        SlotOf(behaviour) = Behaviour::NotListed;
        _hasGaps = true;
    }
}

void UpdateList::Drop(Behaviour& behaviour) {
    Remove(behaviour);
    // Add accepts only NotListed, so this value keeps later Adds out.
    SlotOf(behaviour) = Behaviour::NeverListed;
}

void UpdateList::Run() {
    CloseGaps();
    // Fixed before the loop, so a behaviour added during the pass waits for the next one.
    const size_t count = _behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        if (Behaviour* behaviour = _behaviours[i]; behaviour && behaviour->_hasStarted) {
            Guarded([&] { Call(*behaviour); }, behaviour);
        }
    }
}

void UpdateList::Call(Behaviour& behaviour) const {
    switch (_kind) {
    case UpdateKind::Fixed:
        return behaviour.FixedUpdate();
    case UpdateKind::Frame:
        return behaviour.Update();
    case UpdateKind::Late:
        return behaviour.LateUpdate();
    }
}

void UpdateList::CloseGaps() {
    if (std::exchange(_hasGaps, false)) {
        std::erase(_behaviours, nullptr);
        for (size_t i = 0; i < _behaviours.size(); ++i) {
            // After [a, null, c] becomes [a, c], the slot of c must go from 2 to 1.
            SlotOf(*_behaviours[i]) = static_cast<int>(i);
        }
    }
}

} // namespace Engine
