/*
 * Runs coroutines in passes, one for each call of Scheduler::Resume. A routine keeps a chain of
 * tasks linked by caller, of which only the innermost is resumed; when that one suspends on a
 * Wait, the wait registers itself with the routine, and later passes ask IsDue whether to go on. A
 * routine waiting for an AsyncOperation has no Wait and is resumed by its callback instead. Ended
 * routines stay in the list until Sweep frees them.
 */
#include "Engine/Routines/Scheduler.h"

#include "Engine/Core/FrameClock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/PerApplication.h"

namespace Engine {
namespace Detail {

RoutineState::RoutineState(ObjectId owner, Task<> task)
    : _owner(owner), _task(std::move(task)), _innermost(_task._promise) {
    _innermost->routine = this;
}

bool RoutineState::HasEnded() const {
    if (_isOver || !_owner.IsAlive()) {
        return true;
    }
    // Any task in the chain whose object is gone ends the whole routine, even if that task is not
    // the innermost.
    for (const TaskPromiseBase* task = _innermost; task; task = task->caller) {
        if (task->self.IsGone()) {
            return true;
        }
    }
    return false;
}

void RoutineState::WaitFor(Wait& wait) {
    const FrameClock& clock = PerApplication<FrameClock>();
    // Inside a fixed step the wait counts from fixed time, although IsDue later compares with the
    // frame's time.
    const double gameTime = clock.inFixedStep ? clock.fixedTime : clock.time;
    _wait = &wait;
    _dueTime = (wait.kind == Wait::Kind::GameTime ? gameTime : clock.unscaledTime) + wait.seconds - TimeTolerance;
    _waitFrame = clock.frameCount;
    _waitPass = PerApplication<Scheduler>().pass();
}

bool RoutineState::IsDue(ResumePoint point, int pass) {
    // A wait begun in this pass must not end in it, or an EndOfFrame loop would keep a routine
    // that is started meanwhile going twice in one pass.
    if (!_wait || pass == _waitPass) {
        return false;
    }
    if (_wait->kind == Wait::Kind::FixedStep || _wait->kind == Wait::Kind::EndOfFrame) {
        return point == (_wait->kind == Wait::Kind::FixedStep ? ResumePoint::FixedStep : ResumePoint::EndOfFrame);
    }
    const FrameClock& clock = PerApplication<FrameClock>();
    if (point != ResumePoint::Update || clock.frameCount == _waitFrame) {
        return false;
    }
    switch (_wait->kind) {
    case Wait::Kind::GameTime:
        return clock.time >= _dueTime;
    case Wait::Kind::RealTime:
        return clock.unscaledTime >= _dueTime;
    case Wait::Kind::Condition: {
        bool holds = false;
        // The condition may use objects that are gone, so an ended routine is not asked. A
        // condition that throws stops the routine.
        if (!HasEnded() && !Guarded([&] { holds = _wait->condition(); })) {
            Stop();
        }
        return holds;
    }
    default:
        return true;
    }
}

void RoutineState::SwitchTo(TaskPromiseBase* task) {
    _innermost = task;
    _hasSwitched = true;
}

void RoutineState::Resume() {
    // A routine may trigger its own resumption, say by completing an operation; a running
    // coroutine must not be resumed again.
    if (_isRunning || HasEnded()) {
        return;
    }
    _wait = nullptr;
    _isRunning = true;
    // Tasks hand over through this loop rather than by calling one another, so a long chain needs no stack.
    do {
        _hasSwitched = false;
        // Returns when the task suspends. Entering a task or finishing one calls SwitchTo, so the
        // loop continues with the child or the caller; a real wait leaves _hasSwitched false and
        // ends the loop.
        _innermost->coroutine.resume();
    } while (_hasSwitched && _innermost && !HasEnded());
    _isRunning = false;

    if (!_innermost) {
        _isOver = true;
        // The outermost task has finished; reading its result rethrows any error that left it, for
        // Guarded to log.
        Guarded([this] { _task.await_resume(); });
    }
}

void TaskPromiseBase::Enter(TaskPromiseBase& awaiting) {
    caller = &awaiting;
    routine = awaiting.routine;
    routine->SwitchTo(this);
}

void TaskPromiseBase::Leave() noexcept {
    routine->SwitchTo(caller);
}

void Wait::Begin(TaskPromiseBase& waiting) {
    waiting.routine->WaitFor(*this);
}

} // namespace Detail

Routine Scheduler::Start(const Tracked& owner, Task<> task) {
    Detail::RoutineState& routine =
        *_routines.emplace_back(std::make_unique<Detail::RoutineState>(owner.objectId(), std::move(task)));
    routine.Resume();
    return Routine(routine);
}

void Scheduler::StopAllOf(const Tracked& owner) {
    for (const auto& routine : _routines) {
        if (routine && routine->owner() == owner.objectId()) {
            routine->Stop();
        }
    }
}

void Scheduler::Resume(ResumePoint point) {
    ++_pass;
    // By index and with the size read anew, since a resumed routine may start others and so
    // reallocate the list.
    for (size_t i = 0; i < _routines.size(); ++i) {
        if (_routines[i]->IsDue(point, _pass)) {
            _routines[i]->Resume();
        }
    }
}

void Scheduler::Sweep() {
    // Freeing a routine runs the destructors of its locals, which may start or stop others.
    for (size_t i = 0; i < _routines.size(); ++i) {
        // A running routine's frame is still in use, so it is left for a later sweep.
        if (_routines[i]->HasEnded() && !_routines[i]->isRunning()) {
            _routines[i].reset();
        }
    }
    std::erase(_routines, nullptr);
}

void Scheduler::StopAll() {
    for (const auto& routine : _routines) {
        routine->Stop();
    }
    Sweep();
}

Routine::operator bool() const {
    return _state && !_state->HasEnded();
}

void Routine::Stop() const {
    if (_state) {
        _state->Stop();
    }
}

Routine StartRoutine(const Tracked& owner, Task<> task) {
    return PerApplication<Scheduler>().Start(owner, std::move(task));
}

void StopRoutines(const Tracked& owner) {
    PerApplication<Scheduler>().StopAllOf(owner);
}

Lifetime& ApplicationLifetime() {
    return PerApplication<Scheduler>().applicationLifetime();
}

} // namespace Engine
