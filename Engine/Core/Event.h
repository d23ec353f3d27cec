#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Ref.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {

/// A function with an optional owner; once the owner is gone, calling it does nothing.
/// Copies are equal, and so are two callbacks made from the same method of the same object.
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// Without an owner: only for functions that capture nothing which can die first.
    template <class F, class = std::enable_if_t<!std::is_same_v<F, Callback> && std::is_invocable_v<F&, Args...>>>
    Callback(F function) : _target(std::make_shared<FunctionTarget<F>>(std::move(function))) {}

    /// `Callback(this, &Door::Open)` or `Callback(this, [this] { ... })`.
    template <class Owner, class F>
    Callback(Owner* owner, F function) : _owner(Ref<Owner>(owner).id()) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            _target = std::make_shared<MethodTarget<Owner, F>>(owner, function);
        } else {
            _target = std::make_shared<FunctionTarget<F>>(std::move(function));
        }
    }

    /// True when calling it would do something.
    explicit operator bool() const { return _target && !_owner.IsGone(); }
    ObjectId owner() const { return _owner; }

    void operator()(Args... args) const {
        if (*this) {
            // The call may overwrite this very callback.
            const std::shared_ptr<Target> target = _target;
            target->Call(args...);
        }
    }

    bool operator==(const Callback& other) const {
        return _target == other._target ||
               (_target && other._target && _owner == other._owner && _target->IsSameMethod(*other._target));
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void Call(Args... args) = 0;
        virtual bool IsSameMethod(const Target&) const { return false; }
    };

    template <class F>
    struct FunctionTarget final : Target {
        explicit FunctionTarget(F wrapped) : function(std::move(wrapped)) {}
        void Call(Args... args) override { function(args...); }
        F function;
    };

    template <class Owner, class Method>
    struct MethodTarget final : Target {
        MethodTarget(Owner* owner, Method wrapped) : object(owner), method(wrapped) {}
        void Call(Args... args) override { (object->*method)(args...); }
        bool IsSameMethod(const Target& other) const override {
            const auto* same = dynamic_cast<const MethodTarget*>(&other);
            return same && same->method == method;
        }
        Owner* object;
        Method method;
    };

    std::shared_ptr<Target> _target;
    ObjectId _owner;
};

/// Callbacks called in the order they were added. The list may be changed, or destroyed, during its own pass:
/// a callback added then runs in the same pass, one removed then is not called, and none is skipped or repeated.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    Event() = default;
    explicit Event(size_t capacity) { _list.reserve(capacity); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        for (Pass* pass = _innermost; pass; pass = pass->outer) {
            pass->event = nullptr;
        }
    }

    void Add(Handler handler) {
        for (size_t i = _list.size(); i-- > 0;) {
            if (!_list[i]) {
                RemoveAt(i);
            }
        }
        _list.push_back(std::move(handler));
    }
    template <class Owner, class F>
    void Add(Owner* owner, F function) {
        Add(Handler(owner, std::move(function)));
    }

    /// Removes the first occurrence, if there is one.
    void Remove(const Handler& handler) {
        const auto found = std::find(_list.begin(), _list.end(), handler);
        if (found != _list.end()) {
            RemoveAt(static_cast<size_t>(found - _list.begin()));
        }
    }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Handler(owner, method));
    }
    void RemoveAllOf(const Tracked* owner) {
        for (size_t i = _list.size(); i-- > 0;) {
            if (_list[i].owner() == owner->objectId()) {
                RemoveAt(i);
            }
        }
    }
    void Clear() {
        while (!_list.empty()) {
            RemoveAt(_list.size() - 1);
        }
    }

    bool Contains(const Handler& handler) const {
        return std::find(_list.begin(), _list.end(), handler) != _list.end();
    }
    bool IsEmpty() const {
        return std::none_of(_list.begin(), _list.end(), [](const Handler& handler) { return bool(handler); });
    }

    /// An error thrown by a callback ends the pass and reaches the caller.
    void Invoke(Args... args) {
        Pass pass(this);
        while (pass.event && pass.next < _list.size()) {
            _list[pass.next++](args...);
        }
    }

private:
    struct Pass {
        explicit Pass(Event* running) : event(running), outer(running->_innermost) { event->_innermost = this; }
        Pass(const Pass&) = delete;
        ~Pass() {
            if (event) {
                event->_innermost = outer;
            }
        }
        Event* event;
        Pass* outer;
        size_t next = 0;
    };

    void RemoveAt(size_t index) {
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(index));
        for (Pass* pass = _innermost; pass; pass = pass->outer) {
            if (pass->next > index) {
                --pass->next;
            }
        }
    }

    std::vector<Handler> _list;
    Pass* _innermost = nullptr;
};

} // namespace Engine
