#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/Tweens/Tween.h"

namespace Engine {

enum class TweenKind {
    Move,
    Rotate,
    Scale,
    Fade,
    Color,
    PunchPosition,
    PunchRotation,
    PunchScale,
    ShakePosition,
    ShakeRotation,
    ShakeScale,
};

/// A tween described in content. It stays after completing, so that it can be played again.
/// Its controls are also named operations.
class TweenAnimation final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    /// Made on first use, and again should it have been killed.
    Tween tween();

    void Play() { tween().Play(); }
    void PlayForward() { tween().PlayForward(); }
    void PlayBackwards() { tween().PlayBackwards(); }
    void Pause() { tween().Pause(); }
    void Rewind() { tween().Rewind(); }
    void Restart() { tween().Restart(); }
    void Complete() { tween().Complete(); }
    bool IsPlaying() const { return _tween.IsPlaying(); }
    bool IsComplete() const { return _tween.IsComplete(); }

    TweenKind kind = TweenKind::Scale;
    /// Empty for its own object.
    Ref<GameObject> target;
    /// The end value, or the strength of a punch or a shake. An angle or an opacity is one number.
    Vector3 value;
    Color color;
    bool isFrom = false;
    bool isRelative = false;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    AnimationCurve curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    int vibrato = 10;
    float elasticity = 1;
    float randomness = 90;
    /// Plays from the start each time it is enabled, and rewinds when disabled.
    bool autoPlay = true;
    bool isRealTime = false;
    std::string id;
    std::vector<WiredCall> onComplete;

private:
    void DescribeOperations(Operations& operations) override;
    void OnEnable() override;
    void OnDisable() override;

    Tween MakeTween() const;

    Tween _tween;
};

} // namespace Engine
