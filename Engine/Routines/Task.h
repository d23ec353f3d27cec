#pragma once

#include "Engine/Core/Ref.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace Engine {

namespace Detail {

class RoutineState;

/// What the scheduler knows of one coroutine in a chain of awaiting tasks.
struct TaskPromiseBase {
    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) const noexcept {
            handle.promise().Leave();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    /// Makes this task the innermost of the caller's routine, to run next.
    void Enter(TaskPromiseBase& awaiting);
    void Leave() noexcept;

    std::coroutine_handle<> coroutine;
    RoutineState* routine = nullptr;
    TaskPromiseBase* caller = nullptr;
    /// The object whose method this is.
    ObjectId self;
    std::exception_ptr error;
};

template <class T>
struct TaskResult {
    void return_value(T value) { result = std::move(value); }
    T TakeResult() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void TakeResult() {}
};

} // namespace Detail

/// A sequence that runs across frames. It does nothing until it is awaited or given to StartRoutine.
/// A task that is a method of a Tracked object never resumes once that object is gone: its whole routine ends.
/// Take parameters by value, and never write one as a lambda with captures: both would dangle after a wait.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::TaskPromiseBase, Detail::TaskResult<T> {
        promise_type() = default;
        template <class Self, class... Args>
        explicit promise_type(Self& object, Args&...) {
            if constexpr (std::is_convertible_v<std::remove_reference_t<Self>*, const Tracked*>) {
                self = static_cast<const Tracked&>(object).objectId();
            }
        }
        Task get_return_object() {
            coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    ~Task() {
        if (_promise) {
            _promise->coroutine.destroy();
        }
    }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        _promise->Enter(awaiting.promise());
    }
    T await_resume() {
        if (_promise->error) {
            std::rethrow_exception(_promise->error);
        }
        return _promise->TakeResult();
    }

private:
    friend class Detail::RoutineState;
    explicit Task(promise_type* promise) : _promise(promise) {}

    promise_type* _promise;
};

} // namespace Engine
