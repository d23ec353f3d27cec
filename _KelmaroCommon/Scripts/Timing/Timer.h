#pragma once

#include "_KelmaroCommon/Scripts/Managers/Manager.h"

#include <memory>

namespace Kelmaro::Common {

/// Runs callbacks once after a delay, on game time or real time, as routines of the one Timer object.
class Timer final : public Manager<Timer> {
public:
    /// One delayed call. Copies share it, so any of them can abort it.
    class Task {
    public:
        /// Starts at once, like InvokeDelayed. Throws an Error when no loaded scene has a Timer.
        Task(float delay, std::function<void()> callback, bool timeScaleIndependent);

        /// False when the callback has run or nothing was started; otherwise the callback never runs.
        bool Abort() const;
        /// True once the delay has passed and the callback has run.
        bool isDone() const { return _state->isDone; }

    private:
        struct State {
            Routine _routine;
            std::function<void()> _callback;
            float _delay = 0;
            bool _timeScaleIndependent = false;
            bool isDone = false;
            bool hasRoutine = false;
        };

        static Engine::Task<> Run(std::shared_ptr<State> state);

        std::shared_ptr<State> _state;
    };

    /// `timeScaleIndependent` waits on real time, which the time scale and pausing leave running.
    static Task InvokeDelayed(float delay, std::function<void()> callback, bool timeScaleIndependent = false);
    /// For the framework's own widgets, whose routines run on the Timer too.
    static void AbortRoutine(const Routine& routine);
};

} // namespace Kelmaro::Common
