/*
 * Reads an animator's controller from content and prepares it for playback.
 * AnimatorCondition::Read turns short texts into a parameter name, a test and a number.
 * AnimatorController::Validate then checks that names are unique and has Resolve and
 * IndexOfParameter replace names by indices. Playback uses these indices and the hashes without
 * checking them, so Validate must run before a controller is played and again after its lists
 * change.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/ContentNode.h"
#include "Engine/Reflection/Fields.h"

#include <charconv>

namespace Engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

void AnimatorParameter::Describe(Fields& fields) {
    fields.Add("name", name).Required();
    fields.Add("kind", kind);
    fields.Add("value", value).Tooltip("The first value; 1 is true");
}

// Splits a text at its operator: "Speed > 0.5" gives the parameter Speed, the test Greater and the
// threshold 0.5. A text without an operator is a flag, with or without "!".
void AnimatorCondition::Read(const ContentNode& node) {
    const std::string_view text = Trimmed(node.AsString());
    struct Operator {
        std::string_view symbol;
        Test test;
    };
    // The two-letter ones first, so that "==" is not read as a lone "=".
    constexpr Operator Operators[] = {
        {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};
    for (const Operator& candidate : Operators) {
        const size_t at = text.find(candidate.symbol);
        if (at == text.npos) {
            continue;
        }
        parameter = Trimmed(text.substr(0, at));
        const std::string_view number = Trimmed(text.substr(at + candidate.symbol.size()));
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), threshold);
        // The whole rest must be a number. "Speed > 5x" stops at the x and is refused, and so is
        // "Speed >= 1", which splits at ">" and leaves "= 1".
        if (parameter.empty() || error != std::errc{} || end != number.data() + number.size()) {
            node.Expected("a condition such as \"Run\", \"!Run\" or \"Speed > 0.5\"");
        }
        test = candidate.test;
        return;
    }
    const bool isNegated = text.starts_with('!');
    parameter = Trimmed(text.substr(isNegated ? 1 : 0));
    // A space inside the name means that an operator is missing, as in "Speed 5".
    if (parameter.empty() || parameter.find(' ') != parameter.npos) {
        node.Expected("a condition such as \"Run\", \"!Run\" or \"Speed > 0.5\"");
    }
    // Flags are numbers as well: "Run" holds for anything but 0, and "!Run" only for 0. That lets
    // HoldsFor treat them like the other conditions.
    test = isNegated ? Test::Equal : Test::NotEqual;
    threshold = 0;
}

// Less and Greater leave out the threshold itself: "Speed > 0.5" does not hold at 0.5.
bool AnimatorCondition::HoldsFor(double value) const {
    switch (test) {
    case Test::Less:
        return value < threshold;
    case Test::Greater:
        return value > threshold;
    case Test::Equal:
        return value == threshold;
    case Test::NotEqual:
        return value != threshold;
    }
    return false;
}

void AnimatorTransition::Describe(Fields& fields) {
    fields.Add("to", to).Required();
    // All of these must hold together. With none, and an exit time of 0, the transition waits for
    // one length of the state.
    fields.Add("when", when);
    fields.Add("exitTime", exitTime).AtLeast(0).Tooltip("In lengths of the present state's clip");
    fields.Add("fade", fade).AtLeast(0).Tooltip("Seconds of cross-fade");
}

void AnimatorState::Describe(Fields& fields) {
    fields.Add("name", name).Required();
    fields.Add("clip", clip);
    fields.Add("speed", speed);
    fields.Add("timeParameter", timeParameter);
    fields.Add("transitions", transitions);
    fields.Add("behaviours", behaviours);
}

void AnimatorLayer::Describe(Fields& fields) {
    fields.Add("states", states).Required();
    fields.Add("anyState", anyState);
    // These are told when the layer as a whole starts and ends, while a state's own are told of
    // each change to or from it.
    fields.Add("behaviours", behaviours);
}

void AnimatorController::Describe(Fields& fields) {
    fields.Add("parameters", parameters);
    fields.Add("layers", layers).Required();
}

// Works in two stages: each parameter gets the hash by which Animator finds it, then the layers'
// names are resolved against the finished list. Names must differ because a lookup takes the first
// match, and a second one could not be reached.
void AnimatorController::Validate() {
    for (size_t i = 0; i < parameters.size(); ++i) {
        parameters[i].hash = Animator::StringToHash(parameters[i].name);
        for (size_t j = 0; j < i; ++j) {
            if (parameters[j].name == parameters[i].name) {
                throw Error("expected parameters of different names, found \"{}\" twice", parameters[i].name);
            }
        }
    }
    for (AnimatorLayer& layer : layers) {
        for (size_t i = 0; i < layer.states.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (layer.states[j].name == layer.states[i].name) {
                    throw Error("expected states of different names in a layer, found \"{}\" twice",
                                layer.states[i].name);
                }
            }
        }
        for (AnimatorState& state : layer.states) {
            // Without a time parameter the index is not set here, and the state's time then runs
            // on with the frames.
            if (!state.timeParameter.empty()) {
                state.timeParameterIndex = IndexOfParameter(state.timeParameter);
            }
            for (AnimatorTransition& transition : state.transitions) {
                Resolve(transition, layer);
            }
        }
        for (AnimatorTransition& transition : layer.anyState) {
            Resolve(transition, layer);
        }
    }
}

size_t AnimatorController::IndexOfParameter(const std::string& parameter) const {
    const auto found = std::ranges::find(parameters, parameter, &AnimatorParameter::name);
    if (found == parameters.end()) {
        throw Error("expected the name of one of the controller's parameters, found \"{}\"", parameter);
    }
    return static_cast<size_t>(found - parameters.begin());
}

// Looks for the target only in the transition's own layer, as `stateIndex` counts within that
// layer's states. An unknown state or parameter throws here, at validation, and not while the
// animator plays.
void AnimatorController::Resolve(AnimatorTransition& transition, const AnimatorLayer& layer) const {
    const auto found = std::ranges::find(layer.states, transition.to, &AnimatorState::name);
    if (found == layer.states.end()) {
        throw Error("expected a transition to a state of its layer, found one to \"{}\"", transition.to);
    }
    transition.stateIndex = static_cast<size_t>(found - layer.states.begin());
    for (AnimatorCondition& condition : transition.when) {
        condition.parameterIndex = IndexOfParameter(condition.parameter);
    }
}

} // namespace Engine
