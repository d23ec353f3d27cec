#pragma once

#include "Engine/Core/Ref.h"

#include <string_view>
#include <vector>

namespace Engine {

class Container;
class Injectable;

/// One injected field. It enters its owner's list when it is constructed, so declaring it is all it takes.
class InjectionPoint {
public:
    InjectionPoint(const InjectionPoint&) = delete;
    InjectionPoint& operator=(const InjectionPoint&) = delete;

    /// What a container hands out: the object, and the id whose death ends the right to use it.
    struct Provided {
        void* object = nullptr;
        ObjectId life;
    };

protected:
    InjectionPoint(Injectable* owner, const std::type_info& pointerType, std::string_view identifier);
    virtual ~InjectionPoint() = default;

    Provided FindOne(Container& container, const Injectable& owner) const;
    std::vector<Provided> FindAll(Container& container, const Injectable& owner) const;
    [[noreturn]] void ThrowUnusable(bool wasInjected) const;

private:
    friend class Container;
    virtual void Fill(Container& container, const Injectable& owner) = 0;

    const std::type_info& _pointerType;
    std::string_view _identifier;
    InjectionPoint* _next = nullptr;
};

/// Base of everything that receives collaborators from a container: behaviours, assets, systems and services.
class Injectable : public Tracked {
public:
    /// The injection method: called once the injected fields are filled.
    virtual void Init() {}

private:
    friend class Container;
    friend class InjectionPoint;

    InjectionPoint* _firstPoint = nullptr;
    bool _isQueued = false;
};

/// A collaborator, filled in by the container: `Injected<TimerService> _timerService{this};`.
/// T need only be declared. Using it before injection, or after the collaborator is gone, throws an Error.
template <class T>
class Injected final : private InjectionPoint {
public:
    explicit Injected(Injectable* owner, std::string_view identifier = {})
        : InjectionPoint(owner, typeid(T*), identifier) {}

    explicit operator bool() const { return _provided.life.IsAlive(); }
    T* operator->() const {
        if (!*this) {
            ThrowUnusable(_provided.object != nullptr);
        }
        return static_cast<T*>(_provided.object);
    }
    T& operator*() const { return *operator->(); }

private:
    void Fill(Container& container, const Injectable& owner) override { _provided = FindOne(container, owner); }

    Provided _provided;
};

/// Every binding of T, in binding order; empty when there is none.
template <class T>
class InjectedList final : private InjectionPoint {
public:
    explicit InjectedList(Injectable* owner) : InjectionPoint(owner, typeid(T*), {}) {}

    /// The members that still exist. Do not keep the pointers.
    std::vector<T*> all() const {
        std::vector<T*> members;
        for (const Provided& provided : _provided) {
            if (provided.life.IsAlive()) {
                members.push_back(static_cast<T*>(provided.object));
            }
        }
        return members;
    }

private:
    void Fill(Container& container, const Injectable& owner) override { _provided = FindAll(container, owner); }

    std::vector<Provided> _provided;
};

} // namespace Engine
