#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Task.h"

namespace Engine {

/// Work that ends later. `co_await` goes on the moment it ends, and throws what it failed with.
/// Copies share one state: whoever does the work keeps one and completes it.
class AsyncOperation {
public:
    AsyncOperation();

    bool isDone() const;
    bool hasFailed() const;
    /// What a load produced.
    Ref<Object> asset() const;
    /// Calls back when the work ends, well or not; at once when it already has.
    void OnCompleted(Callback<> callback) const;

    void Complete(Ref<Object> asset = {}) const;
    /// The error is logged unless a routine is waiting to receive it.
    void Fail(std::exception_ptr error) const;

    bool await_ready() const { return isDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        Wake(handle.promise());
    }
    void await_resume() const;

private:
    struct State;
    void Wake(Detail::TaskPromiseBase& waiting) const;
    void Finish() const;

    std::shared_ptr<State> _state;
};

} // namespace Engine
