#pragma once

#include "Engine/Tweens/Tween.h"
#include "Engine/Ui/CanvasGroup.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

#include <map>

namespace Kelmaro::Common::GUI {

/// A way for a panel to appear or vanish, on real time. One asset serves any number of groups.
class CanvasGroupAnimation : public Asset {
public:
    /// Must be called for a group before it is animated.
    virtual void Initialize(Ref<CanvasGroup> group) = 0;
    virtual void Animate(Ref<CanvasGroup> group) = 0;
    /// Ends a running animation of the group, leaving its opacity as it is now.
    void Stop(Ref<CanvasGroup> group);

protected:
    /// Replaces the group's earlier tween.
    void Keep(Ref<CanvasGroup> group, Tween tween);
    Tween TweenOf(Ref<CanvasGroup> group) const;

private:
    std::map<int, Tween> _tweenCache;
};

/// Fades a group in while it springs from `bounceSize` to its own size.
class CanvasGroupBouncyAnimation final : public CanvasGroupAnimation {
public:
    void Describe(Fields& fields) override;
    void Initialize(Ref<CanvasGroup> group) override;
    void Animate(Ref<CanvasGroup> group) override;

    float fadeDuration = 0.15f;
    float bounceDuration = 0.6f;
    float bounceSize = 0.8f;
};

/// Fades a group all the way in, or all the way out.
class CanvasGroupFadeAnimation final : public CanvasGroupAnimation {
public:
    void Describe(Fields& fields) override;
    void Initialize(Ref<CanvasGroup>) override {}
    void Animate(Ref<CanvasGroup> group) override;

    float duration = 0.15f;
    bool isIn = false;
};

} // namespace Kelmaro::Common::GUI
