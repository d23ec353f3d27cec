#pragma once

#include "Engine/Routines/Task.h"

#include <functional>

namespace Engine {

class Routine;

/// Runs the task at once, up to its first wait. It ends quietly when the owner is gone, and goes on while the owner is
/// merely inactive. An error that leaves it is logged.
Routine StartRoutine(const Tracked& owner, Task<> task);
void StopRoutines(const Tracked& owner);

/// The owner for routines that must outlive every scene.
Lifetime& ApplicationLifetime();

namespace Detail {

/// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { GameTime, RealTime, Frame, EndOfFrame, FixedStep, Condition };

    explicit Wait(Kind waitKind, float waitSeconds = 0) : kind(waitKind), seconds(waitSeconds) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        Begin(handle.promise());
    }
    void await_resume() const {}
    void Begin(TaskPromiseBase& waiting);

    Kind kind;
    float seconds;
    std::function<bool()> condition;
};

} // namespace Detail

// The waits. Those on time, frames and conditions resume after Update, in the next frame at the earliest.

/// Game time: follows the time scale.
struct [[nodiscard]] Seconds : Detail::Wait {
    explicit Seconds(float duration) : Wait(Kind::GameTime, duration) {}
};

/// Ignores the time scale.
struct [[nodiscard]] RealSeconds : Detail::Wait {
    explicit RealSeconds(float duration) : Wait(Kind::RealTime, duration) {}
};

struct [[nodiscard]] NextFrame : Detail::Wait {
    NextFrame() : Wait(Kind::Frame) {}
};

/// After this frame is drawn; or after the next, when awaited from there.
struct [[nodiscard]] EndOfFrame : Detail::Wait {
    EndOfFrame() : Wait(Kind::EndOfFrame) {}
};

/// After the next fixed step's FixedUpdate calls.
struct [[nodiscard]] NextFixedStep : Detail::Wait {
    NextFixedStep() : Wait(Kind::FixedStep) {}
};

/// Tests the condition now and then once a frame.
struct [[nodiscard]] Until : Detail::Wait {
    explicit Until(std::function<bool()> test) : Wait(Kind::Condition) { condition = std::move(test); }
};

/// A handle to a started task; it tests false once the task has ended.
class Routine {
public:
    Routine() = default;
    explicit Routine(Ref<Detail::RoutineState> state) : _state(state) {}

    explicit operator bool() const;
    /// Ends the routine at the wait it is in, or at its next one. Does nothing when it has already ended.
    void Stop() const;

    /// `co_await routine` goes on once it has ended: at once when it already has, else after a later Update.
    Until operator co_await() const {
        return Until([self = *this] { return !self; });
    }

private:
    Ref<Detail::RoutineState> _state;
};

} // namespace Engine
