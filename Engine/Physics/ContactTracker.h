#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Physics/ColliderBase.h"

#include <map>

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
        const auto [place, isNew] = _current.try_emplace(Key{first._serial, second._serial});
        Pair& pair = place->second;
        if (isNew) {
            pair = {first,
                    second,
                    first._serial,
                    second._serial,
                    isTrigger,
                    isInOrder ? forA : forB,
                    isInOrder ? forB : forA};
            pair.forFirst.collider = &second;
            pair.forSecond.collider = &first;
        } else {
            AddPoints(pair.forFirst, isInOrder ? forA : forB);
            AddPoints(pair.forSecond, isInOrder ? forB : forA);
        }
    }

    /// Compares this step's pairs with the last step's and tells the listeners: exits, then enters, then stays,
    /// each in the order in which the pairs' colliders began. They may change or destroy anything meanwhile.
    void Finish() {
        std::vector<Pair> exits;
        std::vector<Pair> enters;
        std::vector<Pair> stays;
        for (auto& [key, pair] : _previous) {
            if (!_current.contains(key) && IsSameLife(pair)) {
                pair.forFirst.contactCount = 0;
                pair.forSecond.contactCount = 0;
                exits.push_back(pair);
            }
        }
        for (const auto& [key, pair] : _current) {
            (_previous.contains(key) ? stays : enters).push_back(pair);
        }
        _previous = std::move(_current);
        _current.clear();
        for (const Pair& pair : exits) {
            Tell(pair, Event::Exit);
        }
        for (const Pair& pair : enters) {
            Tell(pair, Event::Enter);
        }
        for (const Pair& pair : stays) {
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

    struct Pair {
        Ref<ColliderType> first;
        Ref<ColliderType> second;
        uint32_t firstSerial = 0;
        uint32_t secondSerial = 0;
        bool isTrigger = false;
        CollisionType forFirst;
        CollisionType forSecond;
    };

    static void AddPoints(CollisionType& to, const CollisionType& from) {
        for (int i = 0; i < from.contactCount && to.contactCount < static_cast<int>(to.points.size()); ++i) {
            to.points[to.contactCount++] = from.points[i];
        }
    }

    static bool IsSameLife(const Pair& pair) {
        return pair.first && pair.second && pair.first->_serial == pair.firstSerial &&
               pair.second->_serial == pair.secondSerial;
    }

    static void Tell(const Pair& pair, Event event) {
        TellSide(pair.first, pair.second, pair.isTrigger, pair.forFirst, event);
        TellSide(pair.second, pair.first, pair.isTrigger, pair.forSecond, event);
    }

    /// The listeners on the collider's object hear, and those on its body's object if that is another.
    static void TellSide(const Ref<ColliderType>& self, const Ref<ColliderType>& other, bool isTrigger,
                         const CollisionType& record, Event event) {
        if (!self || !other) {
            return;
        }
        std::vector<Ref<Component>> listeners;
        const auto gather = [&listeners](const GameObject& object) {
            for (const std::unique_ptr<Component>& component : object.components()) {
                if (dynamic_cast<ContactListener*>(component.get())) {
                    listeners.emplace_back(component.get());
                }
            }
        };
        gather(*self->gameObject());
        if (const auto body = self->attachedRigidbody(); body && body->gameObject() != self->gameObject()) {
            gather(*body->gameObject());
        }
        for (const Ref<Component>& listener : listeners) {
            if (!listener || !listener->gameObject()->activeInHierarchy() || !other) {
                continue;
            }
            auto& calls = dynamic_cast<ContactListener&>(*listener);
            Guarded([&] { Deliver(calls, isTrigger, record, event); }, listener.get());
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

    std::map<Key, Pair> _previous;
    std::map<Key, Pair> _current;
};

} // namespace Engine
