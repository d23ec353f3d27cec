#pragma once

#include "Engine/Physics/ContactListener.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// What 2D and 3D colliders share: the surface, the trigger switch and who hears of their contacts.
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

    /// Starts a new life, to which no earlier contact belongs.
    void BeginLife(uint32_t serial);
    /// Catches up with the object's layer and components. `bodyObject` is null without a body.
    void Refresh(GameObject* bodyObject);

    /// Numbers the lives of a world's colliders in the order they began, which is also the order of notifications.
    uint32_t _serial = 0;
    int _layer = 0;
    bool _needsRebuild = true;

private:
    template <class Record>
    friend class ContactTracker;

    void AddListenersOf(const GameObject& object);

    bool _isTrigger = false;
    float _friction = 0.4f;
    float _bounciness = 0;

    struct Listener {
        Ref<Component> component;
        ContactListener* calls;
    };
    std::vector<Listener> _listeners;
    /// The last component of its object and of its body's: components are only ever added at the end.
    std::array<ObjectId, 2> _listenersSeenUpTo;
};

} // namespace Engine
