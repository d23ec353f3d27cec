#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/StateBehaviour.h"

namespace Engine {

enum class ParameterKind { Float, Int, Bool, Trigger };

/// A value that code sets and transitions test. A trigger is cleared by the transition that it lets through.
struct AnimatorParameter {
    void Describe(Fields& fields);

    std::string name;
    ParameterKind kind = ParameterKind::Trigger;
    float value = 0;
    int hash = 0;
};

/// A test of one parameter. In content: "Run", "!Run", or "Speed > 0.5" with one of `<`, `>`, `==` and `!=`.
struct AnimatorCondition {
    enum class Test { Less, Greater, Equal, NotEqual };

    void Read(const ContentNode& node);
    bool HoldsFor(double value) const;

    std::string parameter;
    Test test = Test::NotEqual;
    float threshold = 0;
    size_t parameterIndex = 0;
};

/// A way to another state, taken once its exit time has passed and all its conditions hold.
struct AnimatorTransition {
    void Describe(Fields& fields);

    std::string to;
    std::vector<AnimatorCondition> when;
    /// In lengths of the present state's clip. Without conditions, 0 means 1.
    float exitTime = 0;
    /// Seconds of cross-fade.
    float fade = 0;
    size_t stateIndex = 0;
};

/// One thing that a layer can be doing; without a clip, it rests.
struct AnimatorState {
    void Describe(Fields& fields);

    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    /// A parameter that, from 0 to 1, sets the place in the clip instead of the clock.
    std::string timeParameter;
    std::vector<AnimatorTransition> transitions;
    std::vector<Ref<StateBehaviour>> behaviours;
    std::optional<size_t> timeParameterIndex;
};

/// A state machine that starts in its first state. Each layer works on the pose that those before it leave.
struct AnimatorLayer {
    void Describe(Fields& fields);

    std::vector<AnimatorState> states;
    /// Tried in every state, before that state's own. Only a trigger makes one restart the present state.
    std::vector<AnimatorTransition> anyState;
    std::vector<Ref<StateBehaviour>> behaviours;
};

/// The parameters and state machines that animators share.
class AnimatorController final : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Also turns the names that its parts use into indices.
    void Validate() override;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

private:
    size_t IndexOfParameter(const std::string& parameter) const;
    void Resolve(AnimatorTransition& transition, const AnimatorLayer& layer) const;
};

} // namespace Engine
