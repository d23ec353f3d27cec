#pragma once

#include "Engine/Core/Curves.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweens/Ease.h"

#include <functional>
#include <string>

namespace Engine {

class TweenState;

/// Something that a tween cannot outlive: `this`, a reference to a Tracked object, or a Ref.
struct TweenOwner {
    TweenOwner(const Tracked& owner) : id(owner.objectId()) {}
    TweenOwner(const Tracked* owner) : id(IdOf(owner)) {}
    template <class T>
    TweenOwner(const Ref<T>& owner) : id(owner.id()) {}

    ObjectId id;
};

enum class LoopType { Restart, Yoyo };

/// A handle to a change over time, made by the functions of Tweens. A new tween plays by itself, on game time, with
/// out-quad easing; it reads its start value at its first step, and is killed when it completes. Replays keep the
/// start values that it read the first time.
/// Once it is killed the handle tests false: queries answer false, Pause, Rewind, Complete and Kill do nothing, and
/// everything else throws an Error. The controls of a tween inside a sequence work on the sequence.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(Ref<TweenState> state) : _state(state) {}

    Tween SetEase(Ease ease) const;
    /// A curve without keys leaves the easing as it is.
    Tween SetEase(const AnimationCurve& curve) const;
    Tween SetDelay(float seconds) const;
    /// `count` includes the first pass, or is Forever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween SetRealTime(bool isRealTime = true) const;
    /// Off, it stays after completing, to be restarted or played backwards.
    Tween SetAutoKill(bool autoKill) const;
    Tween SetId(std::string id) const;
    /// An owner beside its target, such as the Lifetime of a run: it ends quietly when either is gone.
    Tween SetOwner(TweenOwner owner) const;
    /// The end value counts from the start value.
    Tween SetRelative() const;

    /// Jumps to the end value now, and goes from there to the present one.
    Tween From() const;
    /// Jumps to this value now, and goes from there to the end value.
    Tween From(float start) const;
    Tween From(Vector3 start) const;
    Tween From(Color start) const;

    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Called when playing backwards reaches the start, and when it is rewound from further on.
    Tween OnRewound(std::function<void()> callback) const;
    /// Called each time it goes from paused to playing, a restart included.
    Tween OnPlay(std::function<void()> callback) const;

    /// Goes on in the present direction.
    Tween Play() const;
    Tween PlayForward() const;
    Tween PlayBackwards() const;
    Tween Pause() const;
    /// Back to the start, paused.
    void Rewind() const;
    /// Back to the start, playing forward, delay included.
    void Restart() const;
    /// Jumps to the end and calls OnComplete. An endless tween has no end and ignores it.
    void Complete() const;
    /// Stops it for good where it is; a punch or a shake goes back to rest.
    void Kill(bool complete = false) const;

    explicit operator bool() const;
    /// Also true during its delay.
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    /// Seconds played since the start, without the delay.
    float Elapsed() const;

protected:
    TweenState& state() const;

private:
    friend class Sequence;

    Ref<TweenState> _state;
};

/// Tweens on one time line. A tween that is added follows the sequence's clock and controls from then on; its own delay
/// moves it later on the line, and its own time setting is ignored. A sequence eases linearly unless told otherwise.
/// Callbacks run when the line passes them going forward. The settings of Tween return a plain Tween, so they come last
/// in a chain.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything added so far.
    Sequence Append(Tween tween) const;
    /// Together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;
};

} // namespace Engine
