#pragma once

#include "Engine/Routines/Routine.h"

#include <memory>
#include <vector>

namespace Engine {

/// The points of a frame at which waiting routines go on.
enum class ResumePoint { FixedStep, Update, EndOfFrame };

namespace Detail {

/// One started routine: its chain of awaiting tasks, and what the innermost waits for.
class RoutineState final : public Tracked {
public:
    RoutineState(ObjectId owner, Task<> task);

    ObjectId owner() const { return _owner; }
    /// True once it will never run again.
    bool HasEnded() const;
    bool isRunning() const { return _isRunning; }
    bool IsDue(ResumePoint point, int pass);

    /// Runs it to its next wait, unless it has ended.
    void Resume();
    void Stop() { _isOver = true; }
    void WaitFor(Wait& wait);
    /// Hands control to a task that was entered, or back to the one that awaited it.
    void SwitchTo(TaskPromiseBase* task);

private:
    ObjectId _owner;
    Task<> _task;
    TaskPromiseBase* _innermost;
    /// Null while it waits for an AsyncOperation. It lives in the suspended task's frame.
    Wait* _wait = nullptr;
    double _dueTime = 0;
    int _waitFrame = 0;
    int _waitPass = 0;
    bool _hasSwitched = false;
    bool _isRunning = false;
    bool _isOver = false;
};

} // namespace Detail

/// Owns the running routines and resumes them in the order they were started.
class Scheduler {
public:
    Routine Start(const Tracked& owner, Task<> task);
    void StopAllOf(const Tracked& owner);
    void Resume(ResumePoint point);
    /// Frees the routines that have ended.
    void Sweep();
    void StopAll();

    /// Counts the calls of Resume, so that a wait begun during one pass ends in a later one.
    int pass() const { return _pass; }
    Lifetime& applicationLifetime() { return _applicationLifetime; }

private:
    Lifetime _applicationLifetime;
    std::vector<std::unique_ptr<Detail::RoutineState>> _routines;
    int _pass = 0;
};

} // namespace Engine
