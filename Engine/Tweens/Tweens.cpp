/*
 * Turns each request for a tween into a track, which reads and writes one value, and a TweenState,
 * which the tween module owns; the caller gets a handle. Values travel as a Vector4, so that one
 * ValueTrack serves moves, scales, fades and plain numbers. A track needs its start, from Capture
 * or From, before Apply can place anything. Punches and shakes swing about the value they
 * captured, and first finish an earlier one of the same property. The functions by target or id go
 * over the module's roots, so they do not pick out a tween that sits inside a sequence.
 */
#include "Engine/Tweens/Tweens.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"
#include "Engine/Tweens/Appearance.h"
#include "Engine/Tweens/TweenState.h"

namespace Engine {
namespace {

using Getter = std::function<Vector4()>;
using Setter = std::function<void(Vector4)>;

/// A value between a start and an end; without a getter, the start is given.
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(Getter get, Setter set, Vector4 start, Vector4 end, bool isAlpha = false)
        : _get(std::move(get)), _set(std::move(set)), _start(start), _end(end), _isAlpha(isAlpha) {}

    // Takes the start once: a second call, or one after From, changes nothing. Otherwise a
    // repeated call would take a half-way value for the start and add it to a relative end again.
    // Relative by 3 from a found 5 gives an end of 8.
    void Capture() override {
        if (_isCaptured) {
            return;
        }
        _isCaptured = true;
        if (_get) {
            _start = _get();
        }
        if (_isRelative) {
            _end += _start;
        }
    }
    // At exactly 1 the end is written as given, free of rounding in the interpolation. Nothing is
    // clamped, so an ease that overshoots 1 carries the value past the end.
    void Apply(float progress) override { _set(progress == 1 ? _end : LerpUnclamped(_start, _end, progress)); }
    // Say it finds 5 and the end is 10. A given start of 2 runs from 2 to 10; without one it runs
    // the other way, from 10 to 5. A relative end of 3 then means 8 to 5. The end is absolute once
    // this is done, so marking the start as captured also keeps Capture from adding to it. The
    // start shows at once, not at the next step.
    void From(const std::optional<Vector4>& start) override {
        const Vector4 present = _get ? _get() : _start;
        const Vector4 end = _isRelative ? present + _end : _end;
        _start = start ? Merge(*start, present) : end;
        _end = start ? end : present;
        _isCaptured = true;
        _set(_start);
    }
    void MakeRelative() override { _isRelative = true; }

private:
    /// A fade starts from an opacity alone, and keeps the colour it finds.
    Vector4 Merge(Vector4 given, Vector4 present) const {
        // The opacity arrives in x, like any single number: 0.2 given over opaque red makes {1, 0,
        // 0, 0.2}.
        return _isAlpha ? Vector4{present.x, present.y, present.z, given.x} : given;
    }

    Getter _get;
    Setter _set;
    Vector4 _start;
    Vector4 _end;
    bool _isAlpha;
    bool _isCaptured = false;
    bool _isRelative = false;
};

/// A turn about the local z axis, which leaves the other axes as they were.
class RotationTrack final : public TweenTrack {
public:
    RotationTrack(Ref<Transform> target, float degrees) : _target(target), _degrees(degrees) {}

    void Capture() override {
        if (_isCaptured) {
            return;
        }
        _isCaptured = true;
        _start = _target->localRotation();
        // At 350 degrees, a target of 10 differs by -340, which Shortest makes a turn of 20. A
        // relative turn is left whole, so 720 stays two full rounds.
        _turn = _isRelative ? _degrees : Shortest(_degrees - AngleZ(_start));
    }
    // Turns from the captured rotation and not from the present one, so that successive frames do
    // not add up.
    void Apply(float progress) override { _target->localRotation(_start * RotationZ(_turn * progress)); }
    // Say it finds 30 and the target is 90. Without a start it jumps to 90 and turns -60, back to
    // 30; with a start of 0 it jumps to 0 and turns 90. The jump is applied to the rotation found,
    // which keeps the tilt about the other axes.
    void From(const std::optional<Vector4>& start) override {
        const Quaternion present = _target->localRotation();
        const float presentAngle = AngleZ(present);
        const float end = _isRelative ? presentAngle + _degrees : _degrees;
        const float from = start ? start->x : end;
        _start = present * RotationZ(from - presentAngle);
        _turn = start ? Shortest(end - from) : Shortest(presentAngle - from);
        _isCaptured = true;
        _target->localRotation(_start);
    }
    void MakeRelative() override { _isRelative = true; }

private:
    // Takes off whole rounds until the turn lies between -180 and 180: 270 / 360 rounds to 1,
    // which leaves -90.
    static float Shortest(float degrees) { return degrees - 360 * std::round(degrees / 360); }

    Ref<Transform> _target;
    float _degrees;
    Quaternion _start;
    float _turn = 0;
    bool _isCaptured = false;
    bool _isRelative = false;
};

/// A swing about the value it found, which ends back there.
class SwingTrack final : public TweenTrack {
public:
    using Offset = std::function<Vector4(float progress)>;

    SwingTrack(Getter get, Setter set) : _get(std::move(get)), _set(std::move(set)) {}

    // Reads the rest anew on each call, unlike the other tracks, so the swing is about whatever
    // value it finds then.
    void Capture() override { _rest = _get(); }
    void Apply(float progress) override { _set(_rest + offset(progress)); }
    void Settle() override { _set(_rest); }

    // The distance from rest at a fraction of the way. It must be set before the first Apply, as
    // calling an empty std::function throws; Punch and Shake set it before they hand the track
    // over.
    Offset offset;

private:
    Getter _get;
    Setter _set;
    Vector4 _rest;
};

// Tells which swings replace each other. NoProperty is 0, the default in TweenState, and skips the
// search for earlier ones.
enum Property { NoProperty, PositionProperty, RotationProperty, ScaleProperty };

Vector4 Widen(Vector3 value) {
    return {value, 0};
}

Vector4 Widen(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Color ColorOf(Vector4 value) {
    return {value.x, value.y, value.z, value.w};
}

TweenModule& Tweening() {
    return PerApplication<TweenModule>();
}

Ref<TweenState> MakeState(TweenOwner target, float duration, std::unique_ptr<TweenTrack> track,
                          int property = NoProperty) {
    // Put as a negation so that NaN is refused too, since any ordered comparison with NaN is
    // false.
    if (!(duration >= 0)) {
        throw Error("A tween lasts 0 seconds or more, not {}.", duration);
    }
    if (property != NoProperty) {
        // The earlier swing is completed before the new track captures anything. Caught in
        // mid-swing, the displaced value would become the new rest, and the object would end up
        // there. Roots() returns a list of its own, so a kill does not disturb the loop.
        for (const Ref<TweenState>& earlier : Tweening().Roots()) {
            if (earlier->property == property && earlier->target == target.id) {
                earlier->Kill(true);
            }
        }
    }
    auto state = std::make_unique<TweenState>();
    state->target = target.id;
    state->duration = duration;
    state->track = std::move(track);
    state->property = property;
    // Ownership passes to the module here; callers go on setting the ease, delay and callbacks
    // through the Ref.
    return Tweening().Add(std::move(state));
}

Tween Make(TweenOwner target, float duration, std::unique_ptr<TweenTrack> track) {
    return Tween(MakeState(target, duration, std::move(track)));
}

// The getter and setter are overloads of one name, so callers pass the same member twice and the
// parameter types pick the overload. The zero start is a mere placeholder: with a getter present,
// Capture or From replaces it.
Tween Make3(Ref<Transform> target, float duration, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3),
            Vector3 to) {
    Getter getter = [target, get] { return Widen(((*target).*get)()); };
    Setter setter = [target, set](Vector4 value) { ((*target).*set)(Vector3{value}); };
    return Make(target, duration, std::make_unique<ValueTrack>(getter, setter, Vector4{}, Widen(to)));
}

/// How many swings a punch or a shake makes; always at least one.
int Swings(int vibrato, float duration) {
    // A vibrato of 10 over 0.3 seconds makes 3 swings; over 0.04 seconds, 0.4 rounds to 0 and is
    // raised to 1.
    return std::max(1, RoundToInt(static_cast<float>(vibrato) * duration));
}

Tween Punch(Ref<Transform> target, Getter get, Setter set, Vector4 punch, float duration, PunchSettings settings,
            int property) {
    auto track = std::make_unique<SwingTrack>(std::move(get), std::move(set));
    const int swings = Swings(settings.vibrato, duration);
    const float elasticity = Clamp01(settings.elasticity);
    // Each swing is half a sine wave, and every second one points backwards, weakened by the
    // elasticity. With 3 swings and an elasticity of 0.5, progress 0.5 gives phase 1.5 and a sine
    // of -1; the elasticity makes that -0.5 and the envelope -0.25 of the punch.
    track->offset = [punch, swings, elasticity](float progress) {
        // Exactly zero at both ends, where the sine of a multiple of Pi would leave a small
        // rounding error and the object slightly off its rest.
        if (progress <= 0 || progress >= 1) {
            return Vector4{};
        }
        const float phase = progress * static_cast<float>(swings);
        float wave = std::sin(Pi * phase);
        if (static_cast<int>(phase) % 2 == 1) {
            wave *= elasticity;
        }
        // Several swings die down towards the end. A lone one returns by its sine anyway, and
        // without the fade it reaches the full punch half-way.
        const float envelope = swings > 1 ? 1 - progress : 1;
        return punch * (wave * envelope);
    };
    const Ref<TweenState> state = MakeState(target, duration, std::move(track), property);
    // Replaces the default OutQuad, which would hurry the first swings and drag out the last.
    state->ease = Ease::Linear;
    return Tween(state);
}

Tween Shake(Ref<Transform> target, Getter get, Setter set, Vector3 strength, float duration, ShakeSettings settings,
            int property) {
    auto track = std::make_unique<SwingTrack>(std::move(get), std::move(set));
    const int swings = Swings(settings.vibrato, duration);
    // Drawn now, from the stream for looks, so that a shake changes nothing of how a seeded game goes.
    RandomGenerator& random = Random::cosmetic();
    // The shake is a path of corners: rest, one jolt for each swing, and rest again. It is fixed
    // here, so playing the tween again repeats the same jolts.
    std::vector<Vector4> points{Vector4{}};
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < swings; ++i) {
        // With 3 swings the jolts keep 1, 2/3 and 1/3 of the strength.
        const float fade = settings.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
        const float radians = angle * Pi / 180;
        const float depth = random.Range(-1.0f, 1.0f);
        points.push_back(
            Vector4{std::cos(radians) * strength.x, std::sin(radians) * strength.y, depth * strength.z, 0} * fade);
        // Half a turn plus a stray. With a randomness of 90 the next jolt points between 90 and
        // 270 degrees on from the last; with 0 they go to and fro along one line.
        angle += 180 + random.Range(-settings.randomness, settings.randomness);
    }
    points.emplace_back();
    track->offset = [points](float progress) {
        const float place = Clamp01(progress) * static_cast<float>(points.size() - 1);
        // 3 swings make 5 points and 4 stretches. Progress 0.4 gives place 1.6, which is 60% of
        // the way from point 1 to point 2. At progress 1 the place is 4, and the limit of 3 keeps
        // index + 1 within the list while the remainder of 1 lands on the last point.
        const size_t index = std::min(static_cast<size_t>(place), points.size() - 2);
        return LerpUnclamped(points[index], points[index + 1], place - static_cast<float>(index));
    };
    const Ref<TweenState> state = MakeState(target, duration, std::move(track), property);
    state->ease = Ease::Linear;
    return Tween(state);
}

Getter PositionGetter(Ref<Transform> target) {
    return [target] { return Widen(target->localPosition()); };
}

Setter PositionSetter(Ref<Transform> target) {
    return [target](Vector4 value) { target->localPosition(Vector3{value}); };
}

Getter ScaleGetter(Ref<Transform> target) {
    return [target] { return Widen(target->localScale()); };
}

Setter ScaleSetter(Ref<Transform> target) {
    return [target](Vector4 value) { target->localScale(Vector3{value}); };
}

Getter AngleGetter(Ref<Transform> target) {
    return [target] { return Vector4{AngleZ(target->localRotation()), 0, 0, 0}; };
}

Setter AngleSetter(Ref<Transform> target) {
    // Turns from where it rested, so that the other axes stay as they were.
    return [target, rest = std::optional<Quaternion>(), restAngle = 0.0f](Vector4 value) mutable {
        // The rest is taken at the first write, when Capture has read the angle but the swing has
        // not yet turned anything. The closure keeps it for later writes: with a rest of 30, a
        // value of 45 turns it by 15.
        if (!rest) {
            rest = target->localRotation();
            restAngle = AngleZ(*rest);
        }
        target->localRotation(*rest * RotationZ(value.x - restAngle));
    };
}

template <class F>
void ForEachRoot(F action) {
    // Works on the separate list that Roots() returns, so an action may kill tweens during the
    // loop. Each Ref is tested just before use, because an earlier action may have ended that
    // tween.
    for (const Ref<TweenState>& tween : Tweening().Roots()) {
        if (tween) {
            action(*tween);
        }
    }
}

template <class F>
void ForTarget(TweenOwner target, F action) {
    ForEachRoot([&](TweenState& tween) {
        if (tween.target == target.id) {
            action(tween);
        }
    });
}

template <class F>
void ForId(std::string_view id, F action) {
    ForEachRoot([&](TweenState& tween) {
        if (tween.id == id) {
            action(tween);
        }
    });
}

} // namespace

namespace Tweens {

// Having no getter, the track keeps `from` as its start when it captures. Only x carries the
// number; the other components stay 0.
Tween Value(TweenOwner target, float from, float to, float duration, std::function<void(float)> set) {
    Setter setter = [set = std::move(set)](Vector4 value) { set(value.x); };
    return Make(target, duration,
                std::make_unique<ValueTrack>(Getter{}, setter, Vector4{from, 0, 0, 0}, Vector4{to, 0, 0, 0}));
}

Tween To(TweenOwner target, std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    Getter getter = [get = std::move(get)] { return Vector4{get(), 0, 0, 0}; };
    Setter setter = [set = std::move(set)](Vector4 value) { set(value.x); };
    return Make(target, duration, std::make_unique<ValueTrack>(getter, setter, Vector4{}, Vector4{to, 0, 0, 0}));
}

Tween DelayedCall(TweenOwner target, float delay, std::function<void()> callback) {
    const Ref<TweenState> call = MakeState(target, 0, nullptr);
    // `delay` is the whole wait, which span() counts, and `delayLeft` is what remains of it, so
    // both begin equal. A negative delay becomes 0.
    call->delay = call->delayLeft = std::max(0.0f, delay);
    call->isRealTime = true;
    call->onDone = std::move(callback);
    return Tween(call);
}

Sequence NewSequence(TweenOwner target) {
    const Ref<TweenState> sequence = MakeState(target, 0, nullptr);
    // The default ease would bend the time of the sequence as a whole, on top of the eases of the
    // tweens in it.
    sequence->ease = Ease::Linear;
    sequence->isSequence = true;
    return Sequence(sequence);
}

Tween Move(Ref<Transform> target, Vector3 to, float duration) {
    return Make3(target, duration, &Transform::position, &Transform::position, to);
}

Tween LocalMove(Ref<Transform> target, Vector3 to, float duration) {
    return Make3(target, duration, &Transform::localPosition, &Transform::localPosition, to);
}

Tween AnchoredMove(Ref<Transform> target, Vector3 to, float duration) {
    Getter getter = [target] { return Widen(Appearance::GetPosition(*target)); };
    Setter setter = [target](Vector4 value) { Appearance::SetPosition(*target, Vector3{value}); };
    return Make(target, duration, std::make_unique<ValueTrack>(getter, setter, Vector4{}, Widen(to)));
}

Tween Rotate(Ref<Transform> target, float degrees, float duration) {
    return Make(target, duration, std::make_unique<RotationTrack>(target, degrees));
}

Tween Scale(Ref<Transform> target, Vector3 to, float duration) {
    return Make3(target, duration, &Transform::localScale, &Transform::localScale, to);
}

Tween Scale(Ref<Transform> target, float to, float duration) {
    return Scale(target, Vector3{to}, duration);
}

Tween Fade(Ref<Component> target, float alpha, float duration) {
    Getter getter = [target] { return Widen(Appearance::GetColor(*target)); };
    // Takes only the opacity from the tween and reads the colour afresh at each write, so a colour
    // set meanwhile by other code survives. The black in the end value below therefore never
    // shows.
    Setter setter = [target](Vector4 value) {
        Appearance::SetColor(*target, Appearance::GetColor(*target).WithAlpha(value.w));
    };
    // The result is dropped on purpose: if reading this component's colour fails, it fails here,
    // at the caller, before a tween exists.
    Appearance::GetColor(*target);
    return Make(target, duration,
                std::make_unique<ValueTrack>(getter, setter, Vector4{}, Vector4{0, 0, 0, alpha}, true));
}

// Runs all four channels, so unlike Fade it also moves the opacity, to that of `to`.
Tween Tint(Ref<Component> target, Color to, float duration) {
    Getter getter = [target] { return Widen(Appearance::GetColor(*target)); };
    Setter setter = [target](Vector4 value) { Appearance::SetColor(*target, ColorOf(value)); };
    Appearance::GetColor(*target);
    return Make(target, duration, std::make_unique<ValueTrack>(getter, setter, Vector4{}, Widen(to)));
}

Tween PunchPosition(Ref<Transform> target, Vector3 punch, float duration, PunchSettings settings) {
    return Punch(target, PositionGetter(target), PositionSetter(target), Widen(punch), duration, settings,
                 PositionProperty);
}

Tween PunchRotation(Ref<Transform> target, float degrees, float duration, PunchSettings settings) {
    return Punch(target, AngleGetter(target), AngleSetter(target), Vector4{degrees, 0, 0, 0}, duration, settings,
                 RotationProperty);
}

Tween PunchScale(Ref<Transform> target, Vector3 punch, float duration, PunchSettings settings) {
    return Punch(target, ScaleGetter(target), ScaleSetter(target), Widen(punch), duration, settings, ScaleProperty);
}

Tween ShakePosition(Ref<Transform> target, Vector3 strength, float duration, ShakeSettings settings) {
    return Shake(target, PositionGetter(target), PositionSetter(target), strength, duration, settings,
                 PositionProperty);
}

Tween ShakeRotation(Ref<Transform> target, float degrees, float duration, ShakeSettings settings) {
    // One axis: the swing is the cosine part of each jolt.
    return Shake(target, AngleGetter(target), AngleSetter(target), Vector3{degrees, 0, 0}, duration, settings,
                 RotationProperty);
}

Tween ShakeScale(Ref<Transform> target, Vector3 strength, float duration, ShakeSettings settings) {
    return Shake(target, ScaleGetter(target), ScaleSetter(target), strength, duration, settings, ScaleProperty);
}

void Kill(TweenOwner target, bool complete) {
    ForTarget(target, [complete](TweenState& tween) { tween.Kill(complete); });
}

void Complete(TweenOwner target) {
    ForTarget(target, [](TweenState& tween) { tween.Complete(); });
}

void Rewind(TweenOwner target) {
    ForTarget(target, [](TweenState& tween) { tween.Rewind(); });
}

void Restart(TweenOwner target) {
    ForTarget(target, [](TweenState& tween) { tween.Restart(); });
}

void Pause(TweenOwner target) {
    ForTarget(target, [](TweenState& tween) { tween.Pause(); });
}

void Play(TweenOwner target) {
    ForTarget(target, [](TweenState& tween) { tween.Play(); });
}

// A paused tween does not count, though it still exists.
bool IsTweening(TweenOwner target) {
    bool found = false;
    ForTarget(target, [&found](TweenState& tween) { found = found || tween.isPlaying; });
    return found;
}

void KillById(std::string_view id, bool complete) {
    ForId(id, [complete](TweenState& tween) { tween.Kill(complete); });
}

void CompleteById(std::string_view id) {
    ForId(id, [](TweenState& tween) { tween.Complete(); });
}

void RewindById(std::string_view id) {
    ForId(id, [](TweenState& tween) { tween.Rewind(); });
}

void RestartById(std::string_view id) {
    ForId(id, [](TweenState& tween) { tween.Restart(); });
}

void PauseById(std::string_view id) {
    ForId(id, [](TweenState& tween) { tween.Pause(); });
}

void PlayById(std::string_view id) {
    ForId(id, [](TweenState& tween) { tween.Play(); });
}

void PlayBackwardsById(std::string_view id) {
    ForId(id, [](TweenState& tween) {
        // Set before Play, so that the direction already holds when it runs.
        tween.isBackwards = true;
        tween.Play();
    });
}

// A sequence counts as one, whatever it contains.
int count() {
    return static_cast<int>(Tweening().Roots().size());
}

} // namespace Tweens
} // namespace Engine
