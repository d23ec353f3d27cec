#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

#include <limits>
#include <memory>

namespace Kelmaro::Common {

/// Runs one-off and repeating tasks on game time from one polling routine; a task is due once game time has passed it.
class Scheduler final : public Behaviour {
public:
    /// A handler and when it is due. Kept by pointer, so that the one who scheduled it can remove it.
    class Task {
    public:
        /// A one-off task due at `timeOrPeriod`, or a repeating one with that period, due at once.
        Task(float timeOrPeriod, std::function<void()> handler, bool oneTimeOnly);

        bool OneTimeOnly;
        std::function<void()> Handler;
        float Period = 0;
        /// Game time at which it is due.
        float Time = 0;
    };
    using TaskRef = std::shared_ptr<Task>;

    /// Seconds of game time between polls.
    float period = 1;

    TaskRef InvokeInTime(float time, std::function<void()> handler);
    /// At the next poll.
    TaskRef Invoke(std::function<void()> handler);
    TaskRef InvokeDelayed(float delay, std::function<void()> handler);
    /// First at the next poll, then at the first poll more than `period` seconds after each run.
    TaskRef Schedule(std::function<void()> handler, float period);
    void AddTask(TaskRef task);
    /// Also takes it out of a poll that is running, so it neither runs later in that poll nor comes back.
    void RemoveTask(const TaskRef& task);

    void Describe(Fields& fields) override;

private:
    void Start() override;
    Engine::Task<> Poll();
    void RunDueTasks();

    static constexpr float Never = std::numeric_limits<float>::max();

    float _nextStop = Never;
    std::vector<TaskRef> _tasks;
    /// The tasks of the running poll that have yet to run, and the one running.
    std::vector<TaskRef> _due;
    TaskRef _running;
};

} // namespace Kelmaro::Common
