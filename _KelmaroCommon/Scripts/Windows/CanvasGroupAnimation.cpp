#include "_KelmaroCommon/Scripts/Windows/CanvasGroupAnimation.h"

#include "Engine/Tweens/Tweens.h"

namespace Kelmaro::Common::GUI {

void CanvasGroupAnimation::Stop(Ref<CanvasGroup> group) {
    if (const Tween tween = TweenOf(group); tween.IsPlaying()) {
        const float alpha = group->alpha;
        tween.Complete();
        group->alpha = alpha;
    }
}

void CanvasGroupAnimation::Keep(Ref<CanvasGroup> group, Tween tween) {
    TweenOf(group).Kill();
    std::erase_if(_tweenCache, [](const auto& entry) { return !entry.second; });
    _tweenCache[group->GetInstanceID()] = tween;
}

Tween CanvasGroupAnimation::TweenOf(Ref<CanvasGroup> group) const {
    const auto found = _tweenCache.find(group->GetInstanceID());
    return found == _tweenCache.end() ? Tween{} : found->second;
}

void CanvasGroupBouncyAnimation::Describe(Fields& fields) {
    fields.Add("fadeDuration", fadeDuration).AtLeast(0);
    fields.Add("bounceDuration", bounceDuration).AtLeast(0);
    fields.Add("bounceSize", bounceSize).AtLeast(0);
}

void CanvasGroupBouncyAnimation::Initialize(Ref<CanvasGroup> group) {
    // A window that starts hidden would otherwise fade from nothing to nothing, and never be seen.
    const float opacity = group->alpha > 0 ? group->alpha : 1;
    const auto setOpacity = [group](float alpha) { group->alpha = alpha; };
    const auto setScale = [group, from = Vector3{bounceSize}, to = group->transform()->localScale()](float progress) {
        group->transform()->localScale(LerpUnclamped(from, to, progress));
    };
    Keep(group, Tweens::NewSequence(this)
                    .Insert(0, Tweens::Value(group, 0, opacity, fadeDuration, setOpacity).SetEase(Ease::Linear))
                    .Insert(0, Tweens::Value(group, 0, 1, bounceDuration, setScale).SetEase(Ease::OutElastic))
                    .SetOwner(group)
                    .SetAutoKill(false)
                    .SetRealTime()
                    .Pause());
}

void CanvasGroupBouncyAnimation::Animate(Ref<CanvasGroup> group) {
    const Tween sequence = TweenOf(group);
    if (!sequence) {
        throw Error("\"{}\" must be initialised for \"{}\" before it can animate it.", name(), group->name());
    }
    sequence.Restart();
}

void CanvasGroupFadeAnimation::Describe(Fields& fields) {
    fields.Add("duration", duration).AtLeast(0);
    fields.Add("isIn", isIn);
}

void CanvasGroupFadeAnimation::Animate(Ref<CanvasGroup> group) {
    group->alpha = isIn ? 0 : 1;
    Keep(group, Tweens::Fade(group, isIn ? 1 : 0, duration).SetEase(Ease::Linear).SetRealTime());
}

} // namespace Kelmaro::Common::GUI
