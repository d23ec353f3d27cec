/*
 * Waits for BootStrapper's BootDone event, then fades the canvas group to zero and destroys its
 * own game object. Awake and OnDestroy subscribe and unsubscribe as a pair, so the event keeps no
 * handler of a destroyed view.
 */
#include "_Game/Sources/Core/BootLoadingScreenView.h"

#include "Engine/Core/Event.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/CanvasGroup.h"
#include "_Game/Sources/Core/BootStrapper.h"

namespace Kelmaro {

void BootLoadingScreenView::Describe(Engine::Fields& fields) {
    fields.Add("canvasGroup", canvasGroup).Required();
    fields.Add("duration", duration).AtLeast(0).Tooltip("Seconds of game time that the fade takes.");
    fields.Add("delay", delay).AtLeast(0).Tooltip("Seconds of game time before the fade starts.");
    fields.Add("ease", ease);
}

void BootLoadingScreenView::Awake() {
    BootStrapper::BootDone().Add(this, &BootLoadingScreenView::OnBootDone);
}

void BootLoadingScreenView::OnDestroy() {
    BootStrapper::BootDone().Remove(this, &BootLoadingScreenView::OnBootDone);
}

void BootLoadingScreenView::OnBootDone() {
    // With the default values the object goes 1.25 seconds of game time after the event: 0.25 of
    // delay and 1 of fade. The completion callback uses `this`, which is also the tween's owner.
    Engine::Tweens::Fade(canvasGroup, 0, duration)
        .SetDelay(delay)
        .SetEase(ease)
        .OnComplete([this] { Engine::Destroy(gameObject()); })
        .SetOwner(this);
}

} // namespace Kelmaro
