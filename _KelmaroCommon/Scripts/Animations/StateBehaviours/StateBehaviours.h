#pragma once

#include "Engine/Animation/StateBehaviour.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

#include <limits>

namespace Kelmaro {

/// Calls a named operation on every behaviour of the animator's object and of those below it, when its state begins.
class BroadcastMessageOnEnter final : public StateBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStateEnter(Animator& animator) override;

    std::string methodName;
};

} // namespace Kelmaro

namespace Kelmaro::Common {
class WeightedRandomConfig;
}

namespace Kelmaro::Common::StateBehaviours {

enum class StateAction { Enter = 0, Exit = 1 };

/// Sets a trigger of the animator when its state begins.
class FireTriggerOnEnter final : public StateBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStateEnter(Animator& animator) override;

    std::string triggerName;
};

/// Sets an integer parameter when its state, or its layer, begins or ends.
class SetInt final : public StateBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStateEnter(Animator& animator) override { SetOn(animator, StateAction::Enter); }
    void OnStateExit(Animator& animator) override { SetOn(animator, StateAction::Exit); }
    void OnStateMachineEnter(Animator& animator) override { SetOn(animator, StateAction::Enter); }
    void OnStateMachineExit(Animator& animator) override { SetOn(animator, StateAction::Exit); }

    std::string propertyName;
    int value = 0;
    StateAction when = StateAction::Enter;

private:
    void SetOn(Animator& animator, StateAction action) const;

    int _propertyHash = 0;
};

/// Sets a float parameter to a random value in a range, or to a random whole number in it, when its state begins.
class SetRandomFloat final : public StateBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStateEnter(Animator& animator) override;

    float min = 0;
    float max = 1;
    std::string propertyName;
    bool roundToInt = false;

private:
    int _propertyId = 0;
};

/// Sets an integer parameter to a random value from `min` to `max`, both included, when its state begins; with
/// `dontRepeat`, never to the value it set last, unless the range holds one value only.
class SetRandomInt final : public StateBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStateEnter(Animator& animator) override;

    int min = 0;
    int max = 1;
    std::string propertyName;
    bool dontRepeat = false;

private:
    int _propertyId = 0;
    int _currentVal = std::numeric_limits<int>::min();
};

/// Sets a float parameter to an index drawn from a weighted table when its state begins.
class SetRandomWeightedFloat : public StateBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStateEnter(Animator& animator) override;

    Ref<WeightedRandomConfig> weights;
    std::string propertyName;

protected:
    int _propertyId = 0;
};

/// Like SetRandomWeightedFloat, but for some seconds after each draw other than `defaultValue` it sets that value.
class SetRandomWeightedFloatWithCooldown final : public SetRandomWeightedFloat {
public:
    void Describe(Fields& fields) override;
    void OnStateEnter(Animator& animator) override;

    float defaultValue = 0;
    /// Seconds of game time.
    float cooldown = 5;

private:
    float _lastTime = -std::numeric_limits<float>::infinity();
};

} // namespace Kelmaro::Common::StateBehaviours
