/*
 * Keeps waiting tasks in _tasks and the earliest due time in _nextStop, so that a poll with
 * nothing due returns at once. A poll moves the due tasks to _due, runs them one by one, and puts
 * repeating ones back with a new time. RemoveTask may be called from a handler, so it covers all
 * three places where a task can be.
 */
#include "_KelmaroCommon/Scripts/Timing/Scheduler.h"

namespace Kelmaro::Common {

Scheduler::Task::Task(float timeOrPeriod, std::function<void()> handler, bool oneTimeOnly)
    : OneTimeOnly(oneTimeOnly), Handler(std::move(handler)) {
    if (oneTimeOnly) {
        Time = timeOrPeriod;
    } else {
        // Time stays 0, which makes the first run due at the next poll once game time is above 0.
        Period = timeOrPeriod;
    }
}

void Scheduler::Describe(Fields& fields) {
    fields.Add("period", period).AtLeast(0).Tooltip("Seconds of game time between polls.");
}

Scheduler::TaskRef Scheduler::InvokeInTime(float time, std::function<void()> handler) {
    auto task = std::make_shared<Task>(time, std::move(handler), true);
    AddTask(task);
    return task;
}

Scheduler::TaskRef Scheduler::Invoke(std::function<void()> handler) {
    return InvokeInTime(0, std::move(handler));
}

Scheduler::TaskRef Scheduler::InvokeDelayed(float delay, std::function<void()> handler) {
    return InvokeInTime(Time::time() + delay, std::move(handler));
}

Scheduler::TaskRef Scheduler::Schedule(std::function<void()> handler, float taskPeriod) {
    auto task = std::make_shared<Task>(taskPeriod, std::move(handler), false);
    AddTask(task);
    return task;
}

void Scheduler::AddTask(TaskRef task) {
    _nextStop = std::min(_nextStop, task->Time);
    _tasks.push_back(std::move(task));
}

void Scheduler::RemoveTask(const TaskRef& task) {
    std::erase(_due, task);
    if (_running == task) {
        // Tells RunDueTasks not to put the task back after its handler returns.
        _running = nullptr;
    }
    const auto found = std::ranges::find(_tasks, task);
    // A due or running task has already left _tasks and no longer counts in _nextStop.
    if (found == _tasks.end()) {
        return;
    }
    _tasks.erase(found);
    // Only the removal of an earliest task can move _nextStop, so only then is it worked out
    // again.
    if (task->Time <= _nextStop) {
        _nextStop = Never;
        for (const TaskRef& remaining : _tasks) {
            _nextStop = std::min(_nextStop, remaining->Time);
        }
    }
}

void Scheduler::Start() {
    StartCoroutine(Poll());
}

Engine::Task<> Scheduler::Poll() {
    while (true) {
        RunDueTasks();
        // The period is read anew each time, so a change counts from the next wait.
        co_await Seconds(period);
    }
}

void Scheduler::RunDueTasks() {
    const float now = Time::time();
    if (now < _nextStop) {
        return;
    }
    // Worked out afresh from the tasks that stay; those added by handlers below lower it through
    // AddTask.
    _nextStop = Never;
    // Runs backwards so that erasing does not shift the indexes still to come. Tasks due in the
    // same poll therefore run with the last added first.
    for (size_t i = _tasks.size(); i-- > 0;) {
        if (_tasks[i]->Time < now) {
            _due.push_back(_tasks[i]);
            _tasks.erase(_tasks.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            _nextStop = std::min(_nextStop, _tasks[i]->Time);
        }
    }
    while (!_due.empty()) {
        // Held here as well, since a handler that removes its own task would otherwise destroy itself while it runs.
        const TaskRef task = _due.front();
        // Taken out before it runs, since the handler may change _due through RemoveTask.
        _due.erase(_due.begin());
        _running = task;
        // A handler that fails is logged; the tasks after it still run, and a repeating one stays scheduled.
        Guarded(task->Handler, this);
        if (_running == task && !task->OneTimeOnly) {
            // Counted from this run, not from the time it was due, so late polls are not made up
            // for: with period 5, a run at 10.2 is next due at 15.2.
            task->Time = Time::time() + task->Period;
            AddTask(task);
        }
    }
    // Lets go of the last task, so that a finished one-off and what its handler holds can be
    // freed.
    _running = nullptr;
}

} // namespace Kelmaro::Common
