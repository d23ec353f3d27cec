#pragma once

#include "Engine/Content/Asset.h"

namespace Engine {

class Animator;

/// Code attached to a state or a layer of an animator controller. Each animator works on a copy of its own.
class StateBehaviour : public Asset {
public:
    /// Called once on the copy, when its fields are set.
    virtual void OnEnable() {}

    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}

    // For behaviours of a layer, which is entered when the animator starts and left when it is disabled.
    virtual void OnStateMachineEnter(Animator&) {}
    virtual void OnStateMachineExit(Animator&) {}
};

} // namespace Engine
