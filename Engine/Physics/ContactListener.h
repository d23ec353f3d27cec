#pragma once

#include "Engine/Physics/Collision.h"

namespace Engine {

/// For a behaviour that wants to hear of the contacts of the colliders on its object, or of those that joined the
/// body on its object.
///
/// Calls come at the end of a step, exits first, so they may change or destroy anything. They reach active objects
/// only, and the other collider always exists. Switching a collider off ends its contacts with an exit at the next
/// step; if by then it is destroyed, or on again (as a pooled object may be), they are simply forgotten.
class ContactListener {
public:
    virtual void OnTriggerEnter2D(Ref<Collider2D> /*other*/) {}
    virtual void OnTriggerStay2D(Ref<Collider2D> /*other*/) {}
    virtual void OnTriggerExit2D(Ref<Collider2D> /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}

    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~ContactListener() = default;
};

} // namespace Engine
