#pragma once

#include "Engine/Core/PerApplication.h"
#include "Engine/Tweens/Tween.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// What a tween changes: it reads where to start, then shows the point at a fraction of the way.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    virtual void Capture() = 0;
    virtual void Apply(float progress) = 0;
    /// Puts a punch or a shake back to rest; other tracks stay where they are.
    virtual void Settle() {}
    virtual void From(const std::optional<Vector4>& start);
    virtual void MakeRelative();
};

/// The state behind a Tween handle. The tween module owns it; killing it makes every handle stale.
class TweenState final : public Tracked {
public:
    struct Item {
        float time = 0;
        Ref<TweenState> tween;
        std::function<void()> callback;
    };

    bool isKilled() const { return _isKilled; }
    bool isRoot() const { return !parent; }
    TweenState& root();
    /// Its target or owner is gone.
    bool isOrphaned() const { return target.IsGone() || owner.IsGone(); }
    float loopDuration() const;
    /// Infinite for endless loops.
    float totalDuration() const;
    /// From the start of its place in a sequence to its end, delay included.
    float span() const { return delay + totalDuration(); }

    void Step(float deltaTime);
    void Play();
    void Pause();
    void Rewind();
    void Restart();
    void Complete();
    void Kill(bool complete, bool settle = true);

    void Append(Ref<TweenState> tween);
    void Insert(float time, Ref<TweenState> tween);
    void InsertCallback(float time, std::function<void()> callback);

    ObjectId target;
    ObjectId owner;
    std::string id;
    /// Punches and shakes of one property of one target replace each other; 0 for other tweens.
    int property = 0;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    AnimationCurve curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isRealTime = false;
    bool autoKill = true;
    std::unique_ptr<TweenTrack> track;

    bool isSequence = false;
    std::vector<Item> items;
    /// Where Join puts the next tween.
    float lastInsertTime = 0;
    TweenState* parent = nullptr;

    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onRewound;
    std::function<void()> onPlay;
    /// A delayed call's own callback, which runs before OnComplete.
    std::function<void()> onDone;

    float elapsed = 0;
    float delayLeft = 0;
    bool isStarted = false;
    bool isPlaying = true;
    bool isBackwards = false;
    bool isComplete = false;

private:
    void Goto(float to, bool forward);
    float Eased(float fraction) const;
    /// The place within a loop, eased, and which loop that is.
    std::pair<int, float> LocalTime(float at) const;
    void Render(float at, bool forward);
    void RenderItems(float from, float to);

    bool _isKilled = false;
    /// A sequence that has not yet passed its callbacks at time 0.
    bool _isAtStart = true;
};

/// Steps the tweens in the frame's tween phase. Tweens made during the phase first move in the next frame.
class TweenModule final : public Module {
public:
    void RunPhase(FramePhase phase) override;

    Ref<TweenState> Add(std::unique_ptr<TweenState> tween);
    /// The living tweens that are not inside a sequence, in the order they were made.
    std::vector<Ref<TweenState>> Roots() const;

private:
    void DropKilled();

    std::vector<std::unique_ptr<TweenState>> _tweens;
    bool _isStepping = false;
};

} // namespace Engine
