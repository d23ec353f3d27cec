#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace Engine {

/// Names one life of one tracked object: a slot, and the generation that the slot had then.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return _generations[index] == generation; }
    /// False only for the default id, which never named anything.
    bool IsSet() const { return index != 0; }
    /// True when the id named something that no longer exists.
    bool IsGone() const { return IsSet() && !IsAlive(); }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Tracked;
    static const uint32_t* _generations;
};

/// Base of everything that can be held by a Ref or can own routines, tweens and callbacks.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    ObjectId objectId() const { return _id; }

protected:
    /// Makes every existing reference to this object stale; references taken afterwards work.
    void DropReferences();

private:
    ObjectId _id;
};

/// An owner for work that must end at a moment of our choosing, such as the end of a run.
class Lifetime final : public Tracked {
public:
    /// Ends everything owned so far. The object can own new work at once.
    void Renew() { DropReferences(); }
};

/// The id of the tracked object behind a pointer, also through an interface; unset for any other object.
template <class T>
ObjectId IdOf(const T* object) {
    const Tracked* tracked = nullptr;
    if constexpr (std::derived_from<T, Tracked>) {
        tracked = object;
    } else if constexpr (std::is_polymorphic_v<T>) {
        tracked = dynamic_cast<const Tracked*>(object);
    }
    return tracked ? tracked->objectId() : ObjectId{};
}

namespace Detail {
[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool wasSet);
[[noreturn]] void ThrowUntracked(const std::type_info& pointerType);
} // namespace Detail

/// A reference that cannot dangle. It tests false once its target is gone, and using it then throws an Error.
/// T is a Tracked class, or an interface that one implements; it need only be declared where a Ref is merely held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* object) : _object(object), _id(IdOf(object)) {
        if (object && !_id.IsSet()) {
            Detail::ThrowUntracked(typeid(U*));
        }
    }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& object) : Ref(&object) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _object(other.get()), _id(other.id()) {}

    /// The target, or null when there is none any more. Do not keep the pointer.
    T* get() const { return _id.IsAlive() ? _object : nullptr; }
    ObjectId id() const { return _id; }
    explicit operator bool() const { return _id.IsAlive(); }

    T* operator->() const {
        if (!_id.IsAlive()) {
            Detail::ThrowDeadReference(typeid(T*), _id.IsSet());
        }
        return _object;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _id == other.id();
    }
    template <class U>
    bool operator==(const U* object) const {
        return _id == IdOf(object);
    }
    bool operator==(std::nullptr_t) const { return !_id.IsAlive(); }

private:
    T* _object = nullptr;
    ObjectId _id;
};

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const noexcept { return ref.id().index; }
};
