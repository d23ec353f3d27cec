#pragma once

#include "Engine/Physics/ContactListener.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

template <class ColliderType, class CollisionType>
class ContactTracker;

/// What 2D and 3D colliders share: the surface and the trigger switch.
class ColliderBase : public Behaviour {
public:
    /// A trigger reports what overlaps it and stops nothing.
    bool isTrigger() const { return _isTrigger; }
    void isTrigger(bool value) { Change(_isTrigger, value); }
    float friction() const { return _friction; }
    void friction(float value) { Change(_friction, std::max(value, 0.0f)); }
    float bounciness() const { return _bounciness; }
    void bounciness(float value) { Change(_bounciness, std::max(value, 0.0f)); }

    void Describe(Fields& fields) override;

protected:
    /// Sets a field that the physics library's copy of the shape was made from.
    template <class T>
    void Change(T& field, const T& value) {
        _needsRebuild = _needsRebuild || field != value;
        field = value;
    }

    /// Numbers the lives of a world's colliders in the order they began, which is also the order of notifications.
    /// A contact belongs to one life: a collider switched off and on again starts without any.
    uint32_t _serial = 0;
    int _layer = 0;
    bool _needsRebuild = true;

private:
    template <class ColliderType, class CollisionType>
    friend class ContactTracker;

    /// A listener on the collider's object or its body's, found once rather than on every contact.
    struct KnownListener {
        Ref<Component> component;
        ContactListener* calls = nullptr;
    };

    std::vector<KnownListener> _listeners;
    /// What the list was made from: the versions of the two objects' components, and the body's object.
    uint32_t _listenersOwnVersion = 0;
    uint32_t _listenersBodyVersion = 0;
    ObjectId _listenersBodyObject;
    bool _isTrigger = false;
    float _friction = 0.4f;
    float _bounciness = 0;
};

} // namespace Engine
