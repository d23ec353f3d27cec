/*
 * Turns the state of a behaviour and its object into life-cycle calls, and ties delayed calls to
 * lifetimes. Changes go through Sync, which compares the wanted state with the present one, so
 * calling it again without a change makes no second life-cycle call. Coroutines and invocations
 * have separate owners because deactivation ends only the former.
 */
#include "Engine/Scene/Behaviour.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

Task<> CallAfter(std::function<void()> callback, float delay) {
    co_await Seconds(delay);
    callback();
}

Task<> CallRepeatedly(std::function<void()> callback, float delay, float interval) {
    // Counted from the start, so that rounding each wait up to a frame does not add up.
    for (double due = double{Time::time()} + delay;; due += interval) {
        co_await Seconds(static_cast<float>(due - Time::time()));
        Guarded(callback);
    }
}

Lifetime& MadeOnFirstUse(std::unique_ptr<Lifetime>& lifetime) {
    if (!lifetime) {
        lifetime = std::make_unique<Lifetime>();
    }
    return *lifetime;
}

} // namespace

Behaviour::~Behaviour() {
    // Only one that was added while its object was being destroyed is still running by now.
    if (_isRunning) {
        World::Get().OnStopped(*this);
    }
}

void Behaviour::enabled(bool value) {
    _enabled = value;
    Sync();
}

void Behaviour::Sync() {
    if (!gameObject()) {
        return;
    }
    const auto isLive = [this] { return gameObject()->activeInHierarchy() && !gameObject()->_isHeld && !_isEnding; };
    if (!_isAwake && isLive()) {
        // Set before the call, so that a nested Sync does not wake it twice.
        _isAwake = true;
        Guarded([this] { Awake(); }, this);
    }
    // Tests the object, not _enabled: disabling the behaviour alone lets its coroutines go on.
    if (!gameObject()->activeInHierarchy()) {
        StopAllCoroutines();
    }
    // Liveness is tested again because Awake may have deactivated the object or disabled this
    // behaviour.
    SetRunning(_enabled && isLive());
}

void Behaviour::SetRunning(bool running) {
    // The new state is stored before any callback, so a behaviour that disables itself in OnEnable
    // gets its OnDisable from the nested call.
    if (std::exchange(_isRunning, running) == running) {
        return;
    }
    if (running) {
        World::Get().OnRunning(*this);
        Guarded([this] { OnEnable(); }, this);
    } else {
        World::Get().OnStopped(*this);
        Guarded([this] { OnDisable(); }, this);
    }
}

Routine Behaviour::StartCoroutine(Task<> task) {
    // On an inactive object the task is dropped before its first line has run, and the handle
    // tests false.
    return gameObject()->activeInHierarchy() ? StartRoutine(MadeOnFirstUse(_coroutines), std::move(task)) : Routine{};
}

void Behaviour::StopAllCoroutines() {
    if (_coroutines) {
        _coroutines->Renew();
    }
}

Routine Behaviour::Invoke(std::function<void()> callback, float delay) {
    return StartRoutine(MadeOnFirstUse(_invocations), CallAfter(std::move(callback), delay));
}

Routine Behaviour::Invoke(const std::string& operation, float delay) {
    return Invoke([this, operation] { Call(operation); }, delay);
}

Routine Behaviour::InvokeRepeating(std::function<void()> callback, float delay, float interval) {
    return StartRoutine(MadeOnFirstUse(_invocations), CallRepeatedly(std::move(callback), delay, interval));
}

void Behaviour::CancelInvoke() {
    // The routines end because their owner is gone. The next Invoke makes a new owner, so old
    // calls do not come back.
    _invocations.reset();
}

bool Behaviour::Call(std::string_view operation) {
    // The flag tells a run from a mere lookup: true here, false in HasOperation, over the same
    // descriptions.
    Operations operations(operation, true);
    DescribeOperations(operations);
    return operations._found;
}

bool Behaviour::HasOperation(std::string_view operation) {
    Operations operations(operation, false);
    DescribeOperations(operations);
    return operations._found;
}

void Behaviour::FixedUpdate() {
    // Reached when there is no override. An override must not call this one, or it would drop
    // itself from the pass.
    World::Get().updates(UpdateKind::Fixed).Drop(*this);
}

void Behaviour::Update() {
    World::Get().updates(UpdateKind::Frame).Drop(*this);
}

void Behaviour::LateUpdate() {
    World::Get().updates(UpdateKind::Late).Drop(*this);
}

} // namespace Engine
