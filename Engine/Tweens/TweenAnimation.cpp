/*
 * Builds a tween from fields set in content and keeps it for replaying. tween() makes it on demand
 * through MakeTween, and enabling, disabling and the named operations then drive that one handle.
 * The fields are read when the tween is made, so a later change to them shows only once the tween
 * has been killed and made again.
 */
#include "Engine/Tweens/TweenAnimation.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Tweens/Appearance.h"
#include "Engine/Tweens/Tweens.h"

namespace Engine {

void TweenAnimation::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("kind", kind);
    fields.Add("target", target).Tooltip("Empty for its own object");
    fields.Add("value", value).Tooltip("The end value, or the strength of a punch or a shake");
    fields.Add("color", color);
    fields.Add("isFrom", isFrom);
    fields.Add("isRelative", isRelative);
    fields.Add("duration", duration).AtLeast(0);
    fields.Add("delay", delay).AtLeast(0);
    fields.Add("ease", ease);
    fields.Add("curve", curve).Tooltip("Replaces the easing when it has keys");
    fields.Add("loops", loops).Tooltip("-1 loops for ever");
    fields.Add("loopType", loopType);
    fields.Add("vibrato", vibrato).AtLeast(0);
    fields.Add("elasticity", elasticity).Range(0, 1);
    fields.Add("randomness", randomness).Range(0, 180);
    fields.Add("autoPlay", autoPlay);
    fields.Add("isRealTime", isRealTime);
    fields.Add("id", id);
    fields.Add("onComplete", onComplete);
}

// Checks what the limits in Describe leave open: loops may be -1 or at least 1 but not 0, and some
// settings exclude each other.
void TweenAnimation::Validate() {
    if (loops == 0 || loops < Tween::Forever) {
        throw Error("expected loops of at least 1, or -1 for ever, found {}", loops);
    }
    // Relies on the enum's order, with every punch and shake from PunchPosition on. MakeTween
    // splits the kinds in the same way.
    const bool isPunchOrShake = kind >= TweenKind::PunchPosition;
    if (isPunchOrShake && (isFrom || isRelative)) {
        throw Error("a punch or a shake is neither relative nor played from a value");
    }
}

void TweenAnimation::DescribeOperations(Operations& operations) {
    operations.Add("Play", [this] { Play(); });
    operations.Add("PlayForward", [this] { PlayForward(); });
    operations.Add("PlayBackwards", [this] { PlayBackwards(); });
    operations.Add("Pause", [this] { Pause(); });
    operations.Add("Rewind", [this] { Rewind(); });
    operations.Add("Restart", [this] { Restart(); });
    operations.Add("Complete", [this] { Complete(); });
}

Tween TweenAnimation::tween() {
    // The handle tests false both before the first use and after a kill. If MakeTween throws, it
    // stays empty and the next call tries again.
    if (!_tween) {
        _tween = MakeTween();
    }
    return _tween;
}

void TweenAnimation::OnEnable() {
    if (autoPlay) {
        tween().Restart();
    } else {
        // Made but left paused. With isFrom set, the jump to the other value happens here, not at
        // the first Play.
        tween();
    }
}

void TweenAnimation::OnDisable() {
    if (autoPlay) {
        // Uses the handle itself, since tween() would make a new tween just to stop it. Rewind and
        // Pause do nothing on an empty or killed handle.
        _tween.Rewind();
    } else {
        _tween.Pause();
    }
}

Tween TweenAnimation::MakeTween() const {
    // An unset target means the component's own object.
    const Ref<Transform> moved = target ? target->transform() : transform();
    const PunchSettings punch{vibrato, elasticity};
    const ShakeSettings shake{vibrato, randomness, true};
    Tween made;
    switch (kind) {
    case TweenKind::Move:
        made = Tweens::AnchoredMove(moved, value, duration);
        break;
    case TweenKind::Rotate:
        // An angle is a single number, so only x is read; Fade and the rotating punch and shake do
        // the same.
        made = Tweens::Rotate(moved, value.x, duration);
        break;
    case TweenKind::Scale:
        made = Tweens::Scale(moved, value, duration);
        break;
    case TweenKind::Fade:
    case TweenKind::Color: {
        const Ref<Component> colored = Appearance::FindColored(*moved->gameObject());
        if (!colored) {
            throw Error("\"{}\" has nothing with a colour for its tween animation to change.", moved->name());
        }
        made =
            kind == TweenKind::Fade ? Tweens::Fade(colored, value.x, duration) : Tweens::Tint(colored, color, duration);
        break;
    }
    case TweenKind::PunchPosition:
        made = Tweens::PunchPosition(moved, value, duration, punch);
        break;
    case TweenKind::PunchRotation:
        made = Tweens::PunchRotation(moved, value.x, duration, punch);
        break;
    case TweenKind::PunchScale:
        made = Tweens::PunchScale(moved, value, duration, punch);
        break;
    case TweenKind::ShakePosition:
        made = Tweens::ShakePosition(moved, value, duration, shake);
        break;
    case TweenKind::ShakeRotation:
        made = Tweens::ShakeRotation(moved, value.x, duration, shake);
        break;
    case TweenKind::ShakeScale:
        made = Tweens::ShakeScale(moved, value, duration, shake);
        break;
    }
    // Punches and shakes keep the easing they were made with unless a curve is given.
    if (kind < TweenKind::PunchPosition) {
        made.SetEase(ease);
    }
    // Must follow the easing, because setting an easing clears the curve. A curve without keys
    // changes nothing here.
    made.SetEase(curve);
    if (isRelative) {
        made.SetRelative();
    }
    if (isFrom) {
        made.From();
    }
    // Each pass calls back, and the tween stays to be played again.
    const std::vector<WiredCall> calls = onComplete;
    // The callback holds its own copy of the calls. The component as owner ends the tween when it
    // goes away, and without autoKill a finished tween can be restarted. Pausing last leaves it to
    // OnEnable or an operation to start it; no step comes in between, since stepping happens in
    // the frame phase.
    return made.SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetRealTime(isRealTime)
        .SetId(id)
        .SetOwner(this)
        .SetAutoKill(false)
        .OnComplete([calls] { InvokeAll(calls); })
        .Pause();
}

} // namespace Engine

#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Tweens/TweenTypes.h"

namespace Engine {

void RegisterTweenTypes(TypeRegistry& types) {
    types.Add<TweenAnimation>();
}

} // namespace Engine
