#pragma once

#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tween.h"

namespace Engine {

struct PunchSettings {
    /// Swings in a second; there is always the first.
    int vibrato = 10;
    /// How far it swings back past rest, from 0 (not at all) to 1 (as far as it would swing out).
    float elasticity = 1;
};

struct ShakeSettings {
    /// Jolts in a second.
    int vibrato = 10;
    /// Degrees by which a jolt may stray from going straight back.
    float randomness = 90;
    bool fadeOut = true;
};

/// Makes and finds tweens. The first argument is the tween's target: it ends quietly when that is gone.
///
///     Tweens::Scale(transform(), 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Close(); }).SetOwner(this);
namespace Tweens {

Tween Value(TweenOwner target, float from, float to, float duration, std::function<void(float)> set);
/// From whatever `get` answers at its first step.
Tween To(TweenOwner target, std::function<float()> get, std::function<void(float)> set, float to, float duration);
/// On real time, unless told `SetRealTime(false)`. It leaves OnComplete free, to be called after `callback`.
Tween DelayedCall(TweenOwner target, float delay, std::function<void()> callback);
Sequence NewSequence(TweenOwner target);

Tween Move(Ref<Transform> target, Vector3 to, float duration);
Tween LocalMove(Ref<Transform> target, Vector3 to, float duration);
/// Moves the anchored position of a piece of the interface, and the local position of anything else.
Tween AnchoredMove(Ref<Transform> target, Vector3 to, float duration);
/// About its local z axis, the shortest way; with SetRelative, by the whole angle.
Tween Rotate(Ref<Transform> target, float degrees, float duration);
Tween Scale(Ref<Transform> target, Vector3 to, float duration);
Tween Scale(Ref<Transform> target, float to, float duration);

/// The target is a sprite renderer, a text renderer, a graphic or a canvas group.
Tween Fade(Ref<Component> target, float alpha, float duration);
Tween Tint(Ref<Component> target, Color to, float duration);

// Punches and shakes end where they began, and complete an earlier one of the same property when they start.

Tween PunchPosition(Ref<Transform> target, Vector3 punch, float duration, PunchSettings settings = {});
Tween PunchRotation(Ref<Transform> target, float degrees, float duration, PunchSettings settings = {});
Tween PunchScale(Ref<Transform> target, Vector3 punch, float duration, PunchSettings settings = {});
Tween ShakePosition(Ref<Transform> target, Vector3 strength, float duration, ShakeSettings settings = {});
Tween ShakeRotation(Ref<Transform> target, float degrees, float duration, ShakeSettings settings = {});
Tween ShakeScale(Ref<Transform> target, Vector3 strength, float duration, ShakeSettings settings = {});

// Every tween of a target. A transform and a text on one object are different targets.

void Kill(TweenOwner target, bool complete = false);
void Complete(TweenOwner target);
void Rewind(TweenOwner target);
void Restart(TweenOwner target);
void Pause(TweenOwner target);
void Play(TweenOwner target);
bool IsTweening(TweenOwner target);

// Every tween with an id.

void KillById(std::string_view id, bool complete = false);
void CompleteById(std::string_view id);
void RewindById(std::string_view id);
void RestartById(std::string_view id);
void PauseById(std::string_view id);
void PlayById(std::string_view id);
void PlayBackwardsById(std::string_view id);

/// How many tweens exist, playing or not.
int count();

} // namespace Tweens
} // namespace Engine
