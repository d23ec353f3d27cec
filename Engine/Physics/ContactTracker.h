#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Physics/ColliderBase.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace Engine {

/// Turns the pairs that touch after each step into enter, stay and exit notifications, and delivers them.
template <class ColliderType, class CollisionType>
class ContactTracker {
public:
    /// Records a pair that touches now. A pair met through several shapes keeps the first one's record, with the
    /// points of the others added while there is room.
    void Touching(ColliderType& a, ColliderType& b, bool isTrigger, const CollisionType& forA,
                  const CollisionType& forB) {
        const bool isInOrder = a._serial < b._serial;
        ColliderType& first = isInOrder ? a : b;
        ColliderType& second = isInOrder ? b : a;
        Pair& pair = _current.emplace_back(Pair{first, second, first._serial, second._serial, isTrigger,
                                                isInOrder ? forA : forB, isInOrder ? forB : forA});
        pair.forFirst.collider = &second;
        pair.forSecond.collider = &first;
        pair.met = static_cast<uint32_t>(_current.size());
    }

    /// Compares this step's pairs with the last step's and tells the listeners: exits, then enters, then stays,
    /// each in the order in which the pairs' colliders began. They may change or destroy anything meanwhile.
    /// The lists are kept from step to step, so that a step in the usual run of play allocates nothing.
    void Finish() {
        // Of a pair met through several shapes, the first one met leads. (A stable sort would want a buffer.)
        std::ranges::sort(_current, {}, [](const Pair& pair) { return std::tuple(pair.key(), pair.met); });
        MergeRepeats();
        _exits.clear();
        _enters.clear();
        _stays.clear();
        auto before = _previous.begin();
        auto now = _current.begin();
        while (before != _previous.end() || now != _current.end()) {
            if (now == _current.end() || (before != _previous.end() && before->key() < now->key())) {
                if (IsSameLife(*before)) {
                    Pair& exit = _exits.emplace_back(*before);
                    exit.forFirst.contactCount = 0;
                    exit.forSecond.contactCount = 0;
                }
                ++before;
            } else if (before == _previous.end() || now->key() < before->key()) {
                _enters.push_back(*now++);
            } else {
                _stays.push_back(*now++);
                ++before;
            }
        }
        std::swap(_previous, _current);
        _current.clear();
        for (const Pair& pair : _exits) {
            Tell(pair, Event::Exit);
        }
        for (const Pair& pair : _enters) {
            Tell(pair, Event::Enter);
        }
        for (const Pair& pair : _stays) {
            Tell(pair, Event::Stay);
        }
    }

    void Clear() {
        _previous.clear();
        _current.clear();
    }

private:
    enum class Event { Enter, Stay, Exit };
    using Key = std::pair<uint32_t, uint32_t>;
    using KnownListener = typename ColliderBase::KnownListener;

    struct Pair {
        Ref<ColliderType> first;
        Ref<ColliderType> second;
        uint32_t firstSerial = 0;
        uint32_t secondSerial = 0;
        bool isTrigger = false;
        CollisionType forFirst;
        CollisionType forSecond;
        /// How many records of the step came before this one.
        uint32_t met = 0;

        Key key() const { return {firstSerial, secondSerial}; }
    };

    /// Folds each run of records of one pair into its first.
    void MergeRepeats() {
        size_t kept = 0;
        for (size_t i = 0; i < _current.size(); ++i) {
            if (kept > 0 && _current[kept - 1].key() == _current[i].key()) {
                AddPoints(_current[kept - 1].forFirst, _current[i].forFirst);
                AddPoints(_current[kept - 1].forSecond, _current[i].forSecond);
            } else if (kept++ != i) {
                _current[kept - 1] = _current[i];
            }
        }
        _current.resize(kept);
    }

    static void AddPoints(CollisionType& to, const CollisionType& from) {
        for (int i = 0; i < from.contactCount && to.contactCount < static_cast<int>(to.points.size()); ++i) {
            to.points[to.contactCount++] = from.points[i];
        }
    }

    static bool IsSameLife(const Pair& pair) {
        return pair.first && pair.second && pair.first->_serial == pair.firstSerial &&
               pair.second->_serial == pair.secondSerial;
    }

    void Tell(const Pair& pair, Event event) {
        TellSide(pair.first, pair.second, pair.isTrigger, pair.forFirst, event);
        TellSide(pair.second, pair.first, pair.isTrigger, pair.forSecond, event);
    }

    /// The listeners on the collider's object and on its body's object, made again only when either object's
    /// components have changed or the collider has joined another body.
    static const std::vector<KnownListener>& ListenersOf(ColliderType& collider) {
        const GameObject& own = *collider.gameObject();
        const auto body = collider.attachedRigidbody();
        const GameObject* bodyObject =
            body && body->gameObject() != collider.gameObject() ? body->gameObject().get() : nullptr;
        const ObjectId bodyId = bodyObject ? bodyObject->objectId() : ObjectId{};
        const uint32_t bodyVersion = bodyObject ? bodyObject->componentsVersion() : 0;
        if (collider._listenersOwnVersion == own.componentsVersion() && collider._listenersBodyObject == bodyId &&
            collider._listenersBodyVersion == bodyVersion) {
            return collider._listeners;
        }
        collider._listeners.clear();
        const auto gather = [&collider](const GameObject& object) {
            for (const std::unique_ptr<Component>& component : object.components()) {
                if (auto* calls = dynamic_cast<ContactListener*>(component.get())) {
                    collider._listeners.push_back({component.get(), calls});
                }
            }
        };
        gather(own);
        if (bodyObject) {
            gather(*bodyObject);
        }
        collider._listenersOwnVersion = own.componentsVersion();
        collider._listenersBodyObject = bodyId;
        collider._listenersBodyVersion = bodyVersion;
        return collider._listeners;
    }

    void TellSide(const Ref<ColliderType>& self, const Ref<ColliderType>& other, bool isTrigger,
                  const CollisionType& record, Event event) {
        if (!self || !other) {
            return;
        }
        // A copy, since a listener may add or remove components as it hears.
        const std::vector<KnownListener>& listeners = ListenersOf(*self);
        _telling.assign(listeners.begin(), listeners.end());
        for (const KnownListener& listener : _telling) {
            if (!listener.component || !listener.component->gameObject()->activeInHierarchy() || !other) {
                continue;
            }
            Guarded([&] { Deliver(*listener.calls, isTrigger, record, event); }, listener.component.get());
        }
    }

    static void Deliver(ContactListener& calls, bool isTrigger, const CollisionType& record, Event event) {
        if constexpr (std::is_same_v<CollisionType, Collision2D>) {
            if (isTrigger) {
                event == Event::Enter  ? calls.OnTriggerEnter2D(record.collider)
                : event == Event::Stay ? calls.OnTriggerStay2D(record.collider)
                                       : calls.OnTriggerExit2D(record.collider);
            } else {
                event == Event::Enter  ? calls.OnCollisionEnter2D(record)
                : event == Event::Stay ? calls.OnCollisionStay2D(record)
                                       : calls.OnCollisionExit2D(record);
            }
        } else {
            if (isTrigger) {
                event == Event::Enter  ? calls.OnTriggerEnter(record.collider)
                : event == Event::Stay ? calls.OnTriggerStay(record.collider)
                                       : calls.OnTriggerExit(record.collider);
            } else {
                event == Event::Enter  ? calls.OnCollisionEnter(record)
                : event == Event::Stay ? calls.OnCollisionStay(record)
                                       : calls.OnCollisionExit(record);
            }
        }
    }

    /// Each step's pairs, in the order of their keys once the step is finished.
    std::vector<Pair> _previous;
    std::vector<Pair> _current;
    std::vector<Pair> _exits;
    std::vector<Pair> _enters;
    std::vector<Pair> _stays;
    std::vector<KnownListener> _telling;
};

} // namespace Engine
