/*
 * Runs a controller's layers of states and moves the animator's object and its children by their
 * clips. Animate calls AnimatorPlayback::Step, which takes the layers in turn: enter the first
 * state if needed, honour a request from Play, advance time, fire events, try transitions, pose.
 * The layers share one list of parameter values, which the animator's setters and getters reach
 * through FindParameter. Behaviours, events and clips may disable the animator in mid-step, so
 * Step checks isLeft after calling them, and OnDisable keeps the playback alive until the step is
 * over.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Host/Application.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Tweens/Appearance.h"

#include <map>

namespace Engine {

/// One animator's run through its controller: parameter values, the state of each layer, and the rest pose of
/// everything its clips move.
class AnimatorPlayback {
public:
    // What a track's path led to, with the pose it had at that moment. Clip values are relative to
    // this pose, so it must be taken before the clip first moves the object.
    struct Bound {
        Ref<Transform> transform;
        Ref<Component> colored;
        Ref<Component> pictured;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1};
        /// Something stood at the path when it was bound; once that is gone, the path is followed again.
        bool wasFound = false;
    };

    // One layer's place in its state machine. `time` counts seconds since the state was entered
    // and is not wrapped for looping clips, so exit times beyond one length work. `isFresh` marks
    // a state that has not yet had a step, and `fadingFrom` is set only while a cross-fade runs.
    struct Layer {
        std::optional<size_t> state;
        float time = 0;
        bool isEntered = false;
        bool isFresh = true;
        std::optional<size_t> fadingFrom;
        float fadingFromTime = 0;
        float fade = 0;
        float fadeElapsed = 0;
        std::vector<std::vector<std::unique_ptr<StateBehaviour>>> stateBehaviours;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    };

    // Lays out `values`, `layers` and `stateBehaviours` in the controller's order, so that one
    // index serves both sides. The layers are not added to or removed afterwards, which lets Step
    // hold references to them while it calls out.
    AnimatorPlayback(Animator& animator, AnimatorController& controller)
        : _animator(animator), _controller(controller) {
        for (const AnimatorParameter& parameter : controller.parameters) {
            values.push_back(parameter.value);
        }
        for (const AnimatorLayer& source : controller.layers) {
            Layer& layer = layers.emplace_back();
            layer.behaviours = Copies(source.behaviours);
            for (const AnimatorState& state : source.states) {
                layer.stateBehaviours.push_back(Copies(state.behaviours));
            }
        }
    }

    void Step(float deltaTime);
    void Leave();
    void Play(std::string_view state, float fade);
    std::string_view StateName(int layer) const;

    std::vector<double> values;
    std::vector<Layer> layers;
    /// The animator was disabled, perhaps by an event or a behaviour in the middle of a step, which then stops.
    bool isLeft = false;

private:
    using Behaviours = std::vector<std::unique_ptr<StateBehaviour>>;

    static Behaviours Copies(const std::vector<Ref<StateBehaviour>>& originals);
    void Enter(size_t layerIndex, size_t state, float fade);
    bool TryTransitions(size_t layerIndex);
    bool Allows(const AnimatorTransition& transition, const Layer& layer, bool isAnyState) const;
    void FireEvents(const AnimationClip& clip, float from, float to, bool isFirst);
    void Pose(const AnimationClip& clip, float time, float weight);
    Bound* Bind(const std::string& path);
    /// In the terms of a clip: offsets from the rest pose, factors of its scale.
    static Vector4 Current(const Bound& bound, AnimatedProperty property);
    static void Apply(Bound& bound, AnimatedProperty property, Vector4 value);

    Animator& _animator;
    AnimatorController& _controller;
    std::map<std::string, Bound> _bound;
    // The state and fade asked for by Play, held until Step reaches a layer that has such a state.
    std::optional<std::pair<std::string, float>> _forced;
};

namespace {

// A state without a clip counts as 1 s long, so its exit times and time parameter are in plain
// seconds.
float ClipLength(const AnimatorState& state) {
    return state.clip ? state.clip->duration : 1;
}

/// Follows a track's path down from `at`; a "*" takes the first child, whatever its name.
Ref<Transform> FollowPath(Ref<Transform> at, std::string_view path) {
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        if (name == "*") {
            at = at->childCount() > 0 ? at->GetChild(0) : Ref<Transform>();
        } else {
            at = at->Find(name);
        }
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

// Turns a layer's running time into a time within the clip. A clip of 2 s that does not loop gives
// min(5, 2) = 2 at time 5, so it holds its last pose.
float ClipTime(const AnimatorState& state, float time) {
    if (!state.clip) {
        return 0;
    }
    return state.clip->loop ? Repeat(time, state.clip->duration) : std::min(time, state.clip->duration);
}

} // namespace

// Gives this playback its own behaviours, because a controller can serve several animators and
// what a behaviour remembers must not be shared between them. The type is looked up by the
// original's runtime type, so a derived behaviour is copied as itself.
AnimatorPlayback::Behaviours AnimatorPlayback::Copies(const std::vector<Ref<StateBehaviour>>& originals) {
    Behaviours copies;
    copies.reserve(originals.size());
    for (const Ref<StateBehaviour>& original : originals) {
        const std::string name = TypeName(typeid(*original));
        const ObjectType* type = Application::current().types().Find(name);
        std::unique_ptr<Object> made = type ? type->create() : nullptr;
        if (!dynamic_cast<StateBehaviour*>(made.get())) {
            throw Error("The state behaviour {} must be registered to be copied for each animator.", name);
        }
        // Ownership passes from `made` to the list only after the type check, so a refused object
        // is still freed. The space reserved above means that emplace_back does not allocate once
        // release has let go.
        StateBehaviour& behaviour = *copies.emplace_back(static_cast<StateBehaviour*>(made.release()));
        // The fields come first so that OnEnable sees the values from the content.
        CopyFields(*original, behaviour);
        behaviour.OnEnable();
    }
    return copies;
}

// Moves each layer on by one frame. Layers pose in order, so where two of them animate the same
// property of an object, the later one at full weight has the last word. The parameters are not
// copied for the step: what a behaviour or event sets counts from then on, even for the
// transitions of this same step.
void AnimatorPlayback::Step(float deltaTime) {
    for (size_t i = 0; i < layers.size(); ++i) {
        Layer& layer = layers[i];
        const AnimatorLayer& source = _controller.layers[i];
        if (!layer.isEntered) {
            layer.isEntered = true;
            for (const auto& behaviour : layer.behaviours) {
                behaviour->OnStateMachineEnter(_animator);
            }
            // The first state listed is where a layer starts.
            Enter(i, 0, 0);
        }
        if (_forced) {
            // The first layer with a state of this name takes the request, and the layers after it
            // go on as they were. Asking for the state that is already playing starts it again,
            // with its exit and enter calls.
            const auto found = std::ranges::find(source.states, _forced->first, &AnimatorState::name);
            if (found != source.states.end()) {
                Enter(i, static_cast<size_t>(found - source.states.begin()), _forced->second);
                _forced.reset();
            } else if (i + 1 == layers.size()) {
                Log::Warning("The animator of \"{}\" has no state {} to play.", _animator.name(), _forced->first);
            }
        }
        // The calls made on entering may have disabled the animator, and a playback that was left
        // must not fire or pose any more.
        if (isLeft) {
            return;
        }
        const AnimatorState& state = source.states[*layer.state];
        const float from = layer.time;
        // A time parameter is a share of the clip's length: 0.25 on a clip of 2 s puts it at 0.5
        // s, whatever the frame time and the state's speed. Without one, a fresh state stays at 0
        // for its first step, so its opening pose is seen.
        if (state.timeParameterIndex) {
            layer.time = static_cast<float>(values[*state.timeParameterIndex]) * ClipLength(state);
        } else if (!layer.isFresh) {
            layer.time += deltaTime * state.speed;
        }
        if (state.clip) {
            FireEvents(*state.clip, from, layer.time, layer.isFresh);
        }
        layer.isFresh = false;
        if (isLeft) {
            return;
        }
        if (layer.fadingFrom) {
            layer.fadingFromTime += deltaTime;
            layer.fadeElapsed += deltaTime;
            // Ending the fade here keeps the weight worked out below under 1 for as long as
            // `fadingFrom` is set.
            if (layer.fadeElapsed >= layer.fade) {
                layer.fadingFrom.reset();
            }
        }
        if (TryTransitions(i)) {
            // The new state shows its start in this frame, and moves on from the next.
            const AnimatorState& entered = source.states[*layer.state];
            if (entered.clip) {
                // Sends the events at time 0 now. With `isFresh` cleared, the next step leaves
                // them out, so they are not sent twice.
                FireEvents(*entered.clip, 0, 0, true);
            }
            layer.isFresh = false;
        }
        if (isLeft) {
            return;
        }

        const AnimatorState& shown = source.states[*layer.state];
        // The order makes the cross-fade: the earlier clip is applied in full, then the present
        // one is mixed over what the objects hold. Where only the present clip has a curve, it
        // mixes from the object's current value.
        if (layer.fadingFrom) {
            const AnimatorState& earlier = source.states[*layer.fadingFrom];
            if (earlier.clip) {
                Pose(*earlier.clip, ClipTime(earlier, layer.fadingFromTime), 1);
            }
        }
        if (shown.clip && !isLeft) {
            // With a fade of 0.2 s, 0.05 s after the change, the weight is 0.25. `fade` is above 0
            // here because Enter sets `fadingFrom` only for such fades.
            const float weight = layer.fadingFrom ? Clamp01(layer.fadeElapsed / layer.fade) : 1;
            Pose(*shown.clip, ClipTime(shown, layer.time), weight);
        }
        if (isLeft) {
            return;
        }
    }
    _forced.reset();
}

// Leaves the present state, if there is one, and starts another from time 0. The exit calls come
// while `layer.state` still names the old state, and the enter calls once it names the new one, so
// currentState fits in both.
void AnimatorPlayback::Enter(size_t layerIndex, size_t state, float fade) {
    Layer& layer = layers[layerIndex];
    if (layer.state) {
        for (const auto& behaviour : layer.stateBehaviours[*layer.state]) {
            behaviour->OnStateExit(_animator);
        }
        // Must run before `state` and `time` are overwritten below, since the old clip plays on
        // from there. A change during a fade replaces that fade, so at most two states are mixed.
        if (fade > 0) {
            layer.fadingFrom = layer.state;
            layer.fadingFromTime = layer.time;
            layer.fade = fade;
            layer.fadeElapsed = 0;
        } else {
            layer.fadingFrom.reset();
        }
    }
    layer.state = state;
    layer.time = 0;
    layer.isFresh = true;
    for (const auto& behaviour : layer.stateBehaviours[state]) {
        behaviour->OnStateEnter(_animator);
    }
}

// Tells whether a transition may be taken now. `layer` has to be an element of `layers`, because
// its index is worked out from its address.
bool AnimatorPlayback::Allows(const AnimatorTransition& transition, const Layer& layer, bool isAnyState) const {
    const AnimatorState& state = _controller.layers[&layer - layers.data()].states[*layer.state];
    const bool firesTrigger = std::ranges::any_of(transition.when, [this](const AnimatorCondition& condition) {
        return _controller.parameters[condition.parameterIndex].kind == ParameterKind::Trigger;
    });
    // A transition from any state to the present one would be taken again each frame for as long
    // as its conditions held, and the state would never get past its start. A trigger is cleared
    // when the transition is taken, so with one a restart is allowed.
    if (isAnyState && transition.stateIndex == *layer.state && !firesTrigger) {
        return false;
    }
    // Without conditions or an exit time, a transition waits for one whole length instead of
    // leaving at once. An exit time of 1.5 on a clip of 2 s waits until the layer's time reaches 3
    // s.
    const float exitTime = transition.exitTime == 0 && transition.when.empty() ? 1 : transition.exitTime;
    if (exitTime > 0 && layer.time < exitTime * ClipLength(state)) {
        return false;
    }
    return std::ranges::all_of(transition.when, [this](const AnimatorCondition& condition) {
        return condition.HoldsFor(values[condition.parameterIndex]);
    });
}

// Takes at most one transition per step. Those from any state are tried before the state's own,
// and within each list the first that is allowed wins.
bool AnimatorPlayback::TryTransitions(size_t layerIndex) {
    Layer& layer = layers[layerIndex];
    const AnimatorLayer& source = _controller.layers[layerIndex];
    const AnimatorTransition* taken = nullptr;
    for (const AnimatorTransition& transition : source.anyState) {
        if (Allows(transition, layer, true)) {
            taken = &transition;
            break;
        }
    }
    if (!taken) {
        for (const AnimatorTransition& transition : source.states[*layer.state].transitions) {
            if (Allows(transition, layer, false)) {
                taken = &transition;
                break;
            }
        }
    }
    if (!taken) {
        return false;
    }
    // Triggers are used up before Enter, so one that a behaviour sets again on entering is kept.
    // The layers share `values`, so later layers already read 0 in this step.
    for (const AnimatorCondition& condition : taken->when) {
        if (_controller.parameters[condition.parameterIndex].kind == ParameterKind::Trigger) {
            values[condition.parameterIndex] = 0;
        }
    }
    Enter(layerIndex, taken->stateIndex, taken->fade);
    return true;
}

// Sends the events after `from` and up to `to`, both in unwrapped time. For a looping clip of 2 s
// with an event at 0.5, a step from 1.9 to 2.6 covers loops 0 and 1; the event falls at 0.5 and
// 2.5, and only the second is sent. Time that runs backwards sends nothing.
void AnimatorPlayback::FireEvents(const AnimationClip& clip, float from, float to, bool isFirst) {
    if (clip.events.empty() || to < from) {
        return;
    }
    const float length = clip.duration;
    const int firstLoop = clip.loop ? FloorToInt(from / length) : 0;
    const int lastLoop = clip.loop ? FloorToInt(to / length) : 0;
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        const float offset = static_cast<float>(loop) * length;
        // Goes through a copy, so the loop stays valid even if a receiver changes the clip's
        // events.
        for (const AnimationEvent& event : std::vector(clip.events)) {
            const float at = event.time + offset;
            // The start is left out because the step before, which ended there, has sent it. Only
            // a fresh state has no such step and counts its start.
            const bool isAfterStart = at > from || (isFirst && at == from);
            if (isAfterStart && at <= to && (clip.loop || at <= length)) {
                Ref<GameObject> receiver = _animator.gameObject();
                if (!event.path.empty()) {
                    const Ref<Transform> found = _animator.transform()->Find(event.path);
                    receiver = found ? found->gameObject() : nullptr;
                }
                if (receiver) {
                    receiver->SendMessage(event.operation);
                } else {
                    Log::Warning("The animation event {} finds nothing at \"{}\".", event.operation, event.path);
                }
            }
        }
    }
}

// Applies all curves and sprites of a clip at one moment. A weight under 1 mixes each curve's
// value with what the object has now; sprites cannot be mixed and change at once.
void AnimatorPlayback::Pose(const AnimationClip& clip, float time, float weight) {
    for (const AnimationTrack& track : clip.tracks) {
        Bound* bound = Bind(track.path);
        if (!bound || !bound->transform) {
            continue;
        }
        for (const Keyframes& curve : track.curves) {
            if (curve.keys.empty()) {
                continue;
            }
            Vector4 value = curve.Evaluate(time, track.ease);
            if (weight < 1) {
                value = LerpUnclamped(Current(*bound, curve.property), value, weight);
            }
            Apply(*bound, curve.property, value);
            // A curve for Active may just have switched off the animator's own object.
            if (isLeft) {
                return;
            }
        }
        if (!track.sprites.empty() && bound->pictured) {
            Appearance::SetSprite(*bound->pictured, track.SpriteAt(time));
        }
    }
}

// Looks a path up once and remembers the result. A path that led nowhere is remembered too, so its
// warning is not repeated each frame, and it is not followed again by this playback.
AnimatorPlayback::Bound* AnimatorPlayback::Bind(const std::string& path) {
    auto found = _bound.find(path);
    // A part taken away, such as a look that was changed, may have a successor at the same path.
    if (found != _bound.end() && found->second.wasFound && !found->second.transform) {
        _bound.erase(found);
        found = _bound.end();
    }
    if (found == _bound.end()) {
        Bound bound;
        bound.transform = FollowPath(_animator.transform(), path);
        bound.wasFound = static_cast<bool>(bound.transform);
        if (bound.transform) {
            bound.colored = Appearance::FindColored(*bound.transform->gameObject());
            bound.pictured = Appearance::FindPictured(*bound.transform->gameObject());
            bound.position = bound.transform->localPosition();
            bound.rotation = bound.transform->localRotation();
            bound.scale = bound.transform->localScale();
        } else {
            Log::Warning("An animation of \"{}\" finds nothing at \"{}\".", _animator.name(), path);
        }
        found = _bound.emplace(path, bound).first;
    }
    return &found->second;
}

// The inverse of Apply: reads the object's present state as a clip would have written it, so that
// Pose can mix the two. Needs a live transform, which Pose checks first.
Vector4 AnimatorPlayback::Current(const Bound& bound, AnimatedProperty property) {
    Transform& transform = *bound.transform;
    switch (property) {
    case AnimatedProperty::Position:
        return {transform.localPosition() - bound.position, 0};
    case AnimatedProperty::Rotation:
        return {AngleZ(transform.localRotation()) - AngleZ(bound.rotation), 0, 0, 0};
    case AnimatedProperty::Scale: {
        const Vector3 rest = bound.scale;
        const Vector3 scale = transform.localScale();
        // With a rest scale of 2 and a present scale of 3 the factor is 1.5. An axis at rest scale
        // 0 stays 0 under any factor, so 1 stands in and avoids dividing by 0.
        return {rest.x != 0 ? scale.x / rest.x : 1, rest.y != 0 ? scale.y / rest.y : 1,
                rest.z != 0 ? scale.z / rest.z : 1, 0};
    }
    case AnimatedProperty::Color:
    case AnimatedProperty::Alpha: {
        if (!bound.colored) {
            return {};
        }
        const Color color = Appearance::GetColor(*bound.colored);
        return property == AnimatedProperty::Color ? Vector4{color.r, color.g, color.b, color.a}
                                                   : Vector4{color.a, 0, 0, 0};
    }
    case AnimatedProperty::Active:
        return {transform.gameObject()->activeSelf() ? 1.0f : 0.0f, 0, 0, 0};
    case AnimatedProperty::Sprite:
        break;
    }
    return {};
}

// Position, rotation and scale start from the stored rest pose, not from the present one, so
// applying the same value each frame does not add up.
void AnimatorPlayback::Apply(Bound& bound, AnimatedProperty property, Vector4 value) {
    Transform& transform = *bound.transform;
    switch (property) {
    case AnimatedProperty::Position:
        transform.localPosition(bound.position + Vector3{value});
        break;
    case AnimatedProperty::Rotation:
        transform.localRotation(bound.rotation * RotationZ(value.x));
        break;
    case AnimatedProperty::Scale:
        transform.localScale(bound.scale * Vector3{value});
        break;
    case AnimatedProperty::Color:
        if (bound.colored) {
            Appearance::SetColor(*bound.colored, {value.x, value.y, value.z, value.w});
        }
        break;
    case AnimatedProperty::Alpha:
        if (bound.colored) {
            // Replaces alpha alone. Curves run in the order of AnimatedProperty, so a track's
            // alpha curve overrides the alpha of its color curve.
            Appearance::SetColor(*bound.colored, Appearance::GetColor(*bound.colored).WithAlpha(value.x));
        }
        break;
    case AnimatedProperty::Active:
        // While a fade mixes 1 with 0, the object stays active up to a weight of 0.5 and is
        // switched off from there on.
        transform.gameObject()->SetActive(value.x > 0.5f);
        break;
    case AnimatedProperty::Sprite:
        break;
    }
}

// Ends the run with the exit calls, the states' before the layer's, in the reverse order of
// entering. Layers that were not entered get none. `isLeft` is set first so that a step in
// progress stops when control returns to it.
void AnimatorPlayback::Leave() {
    isLeft = true;
    for (size_t i = 0; i < layers.size(); ++i) {
        Layer& layer = layers[i];
        if (!layer.isEntered) {
            continue;
        }
        for (const auto& behaviour : layer.stateBehaviours[*layer.state]) {
            behaviour->OnStateExit(_animator);
        }
        for (const auto& behaviour : layer.behaviours) {
            behaviour->OnStateMachineExit(_animator);
        }
        layer.isEntered = false;
    }
}

void AnimatorPlayback::Play(std::string_view state, float fade) {
    _forced.emplace(std::string(state), fade);
}

std::string_view AnimatorPlayback::StateName(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers.size() || !layers[static_cast<size_t>(layer)].state) {
        return {};
    }
    return _controller.layers[static_cast<size_t>(layer)].states[*layers[static_cast<size_t>(layer)].state].name;
}

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("controller", controller);
    fields.Add("speed", speed).AtLeast(0);
    fields.Add("isRealTime", isRealTime);
}

// Parameters are kept as doubles, so one set to 2.6 reads as 3 here, not 2.
int Animator::GetInteger(ParameterId id) {
    return static_cast<int>(std::lround(Get(id)));
}

void Animator::Play(std::string_view state, float fade) {
    if (AnimatorPlayback* running = playback()) {
        running->Play(state, fade);
    }
}

std::string_view Animator::currentState(int layer) const {
    return _playback ? _playback->StateName(layer) : std::string_view{};
}

// Uses the playback that an earlier Set or Get may have made, so parameters set before enabling
// are kept.
void Animator::OnEnable() {
    if (playback()) {
        KeepAnimating();
    }
}

void Animator::OnDisable() {
    // Asks the field and not playback(), which would build a new run just to end it.
    if (!_playback) {
        return;
    }
    // Still in place while the exits run, so that what their behaviours set goes with it.
    _playback->Leave();
    std::unique_ptr<AnimatorPlayback> ending = std::move(_playback);
    if (_isStepping) {
        // Disabled by its own event, behaviour or clip: the step in progress still stands on it.
        _retired = std::move(ending);
    }
}

bool Animator::Animate() {
    if (!isActiveAndEnabled() || !_playback) {
        return false;
    }
    const float deltaTime = isRealTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A guard object, so that the flag is cleared and a retired playback freed even when Step
    // throws.
    struct StepScope {
        explicit StepScope(Animator& animator) : animator(animator) { animator._isStepping = true; }
        ~StepScope() {
            animator._isStepping = false;
            animator._retired.reset();
        }
        Animator& animator;
    };
    const StepScope scope(*this);
    // A speed of 0 holds time still, but transitions are still tried and the pose is still
    // applied.
    _playback->Step(deltaTime * speed);
    // True even if the step has disabled the animator; the check at the top ends the calls in the
    // next frame.
    return true;
}

void Animator::Set(ParameterId id, double value) {
    if (double* parameter = FindParameter(id)) {
        *parameter = value;
    }
}

double Animator::Get(ParameterId id) {
    const double* parameter = FindParameter(id);
    return parameter ? *parameter : 0;
}

// Finds a parameter's place in the running playback, building that playback if need be. The
// pointer is for immediate use, as disabling the animator ends the playback that holds the value.
double* Animator::FindParameter(ParameterId id) {
    AnimatorPlayback* running = playback();
    if (!running) {
        return nullptr;
    }
    const std::vector<AnimatorParameter>& parameters = controller->parameters;
    for (size_t i = 0; i < parameters.size(); ++i) {
        // Compares hashes alone, because an id made from a number carries no name.
        if (parameters[i].hash == id.hash) {
            return &running->values[i];
        }
    }
    Log::Warning("The animator of \"{}\" has no parameter {}.", name(),
                 id.name.empty() ? std::to_string(id.hash) : std::string(id.name));
    return nullptr;
}

// Built on first need, so parameters can be set before the animator is enabled. OnDisable takes
// the playback away, and the next call here starts over with the controller's first values.
AnimatorPlayback* Animator::playback() {
    if (!_playback && controller) {
        _playback = std::make_unique<AnimatorPlayback>(*this, *controller);
    }
    return _playback.get();
}

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Animator, AnimatorController, AnimationClip>();
}

} // namespace Engine
