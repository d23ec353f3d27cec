#pragma once

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Operations.h"
#include "Engine/Scene/Transform.h"

#include <array>

namespace Engine {

/// A component with a life cycle. In order: its fields are set; it is injected (Init); Awake, when its object is first
/// active; OnEnable; Start, before its first update; the updates; OnDisable; OnDestroy, if it ever woke.
/// An error that leaves any of these is logged, and the engine carries on with the next behaviour.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    /// In content: "enabled", beside the behaviour's own fields.
    bool enabled() const { return _enabled; }
    void enabled(bool value);
    /// True between OnEnable and OnDisable.
    bool isActiveAndEnabled() const { return _isRunning; }
    Behaviour* asBehaviour() final { return this; }

    /// Like StartRoutine(*this, task), but the routine also ends when the object is deactivated,
    /// and does not start on an inactive object.
    Routine StartCoroutine(Task<> task);
    void StopAllCoroutines();

    /// Calls back after `delay` seconds of game time, whether or not the object is still active.
    Routine Invoke(std::function<void()> callback, float delay);
    /// Runs the named operation of this behaviour after `delay` seconds of game time.
    Routine Invoke(const std::string& operation, float delay);
    /// First after `delay`, then every `interval` seconds of game time, at most once a frame.
    Routine InvokeRepeating(std::function<void()> callback, float delay, float interval);
    void CancelInvoke();

    /// Runs the named operation; false when it has none.
    bool Call(std::string_view operation);
    bool HasOperation(std::string_view operation);

protected:
    virtual void DescribeOperations(Operations&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class HierarchyBuilder;
    friend class UpdateList;
    friend class World;

    // A behaviour that leaves one of these alone drops out of that pass at its first call, and so costs nothing.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    /// Makes whichever life-cycle calls its present state asks for.
    void Sync();
    void SetRunning(bool running);

    static constexpr int NotListed = -1;
    static constexpr int NeverListed = -2;

    std::unique_ptr<Lifetime> _coroutines;
    std::unique_ptr<Lifetime> _invocations;
    std::array<int, 3> _updateSlots{NotListed, NotListed, NotListed};
    bool _enabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _isEnding = false;
};

} // namespace Engine
