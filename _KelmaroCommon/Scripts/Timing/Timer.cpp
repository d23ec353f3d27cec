#include "_KelmaroCommon/Scripts/Timing/Timer.h"

namespace Kelmaro::Common {

Timer::Task::Task(float delay, std::function<void()> callback, bool timeScaleIndependent)
    : _state(std::make_shared<State>()) {
    _state->_callback = std::move(callback);
    _state->_delay = delay;
    _state->_timeScaleIndependent = timeScaleIndependent;
    Timer& timer = RequireInstance();
    if (!timer.gameObject()->activeInHierarchy()) {
        throw Error("The Timer on \"{}\" is inactive, so it cannot run a delayed call.", timer.gameObject()->name());
    }
    _state->_routine = timer.StartCoroutine(Run(_state));
    _state->hasRoutine = true;
}

bool Timer::Task::Abort() const {
    if (_state->isDone || !_state->hasRoutine) {
        return false;
    }
    AbortRoutine(_state->_routine);
    return true;
}

Engine::Task<> Timer::Task::Run(std::shared_ptr<State> state) {
    if (state->_timeScaleIndependent) {
        const float start = Time::realtimeSinceStartup();
        while (Time::realtimeSinceStartup() - start < state->_delay) {
            co_await NextFrame();
        }
    } else {
        co_await Seconds(state->_delay);
    }
    // Dropped once run, so that whatever it holds is let go of while the task itself lives on.
    if (const std::function<void()> callback = std::exchange(state->_callback, nullptr)) {
        // A callback that fails is logged, and the task is done all the same.
        Guarded(callback);
    }
    state->isDone = true;
}

Timer::Task Timer::InvokeDelayed(float delay, std::function<void()> callback, bool timeScaleIndependent) {
    return Task(delay, std::move(callback), timeScaleIndependent);
}

void Timer::AbortRoutine(const Routine& routine) {
    if (HasInstance()) {
        routine.Stop();
    }
}

} // namespace Kelmaro::Common
