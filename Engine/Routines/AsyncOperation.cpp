/*
 * Carries the end of some work to those who wait for it, through a state that all copies share.
 * Callbacks and waiting routines sit in one list, which Finish empties once the result or error is
 * stored.
 */
#include "Engine/Routines/AsyncOperation.h"

#include "Engine/Core/Log.h"
#include "Engine/Routines/Scheduler.h"

namespace Engine {

struct AsyncOperation::State {
    std::vector<Callback<>> callbacks;
    std::exception_ptr error;
    Ref<Object> asset;
    bool isDone = false;
    bool wasErrorReceived = false;
};

AsyncOperation::AsyncOperation() : _state(std::make_shared<State>()) {}

bool AsyncOperation::isDone() const {
    return _state->isDone;
}

bool AsyncOperation::hasFailed() const {
    return _state->error != nullptr;
}

Ref<Object> AsyncOperation::asset() const {
    return _state->asset;
}

void AsyncOperation::OnCompleted(Callback<> callback) const {
    if (isDone()) {
        callback();
    } else {
        _state->callbacks.push_back(std::move(callback));
    }
}

void AsyncOperation::Complete(Ref<Object> asset) const {
    _state->asset = asset;
    Finish();
}

void AsyncOperation::Fail(std::exception_ptr error) const {
    // A callback may destroy the object this was called on; the copy keeps the state alive for the
    // check below.
    const AsyncOperation self = *this;
    _state->error = std::move(error);
    Finish();
    if (!self._state->wasErrorReceived) {
        // Nobody took the error, so it is rethrown inside Guarded to be logged.
        Guarded([&] { self.await_resume(); });
    }
}

void AsyncOperation::await_resume() const {
    if (_state->error) {
        _state->wasErrorReceived = true;
        std::rethrow_exception(_state->error);
    }
}

void AsyncOperation::Wake(Detail::TaskPromiseBase& waiting) const {
    _state->callbacks.emplace_back(waiting.routine, &Detail::RoutineState::Resume);
}

void AsyncOperation::Finish() const {
    // Set before the callbacks run, so that one registered by a callback is called at once instead
    // of joining a list already taken.
    _state->isDone = true;
    for (const Callback<>& callback : std::exchange(_state->callbacks, {})) {
        Guarded(callback);
    }
}

} // namespace Engine
