#include "_KelmaroCommon/Scripts/Windows/WindowCompanions.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "_KelmaroCommon/Scripts/Windows/CanvasGroupExtensions.h"

namespace KelmaroCommon {

using Kelmaro::Common::GUI::CanvasGroupAnimation;
using Kelmaro::Common::GUI::Window;

Ref<Window> WindowCompanion::FindWindow() const {
    return Window::Around(*this);
}

void WindowCompanion::OnEnable() {
    if (!_window) {
        _window = FindWindow();
    }
    if (_window) {
        _window->Opened().Add(this, [this](Window&) { OnOpened(); });
        _window->Closed().Add(this, [this](Window&) { OnClosed(); });
    }
}

void WindowCompanion::OnDisable() {
    if (_window) {
        _window->Opened().RemoveAllOf(this);
        _window->Closed().RemoveAllOf(this);
    }
}

void ActivateGroupOnWindowOpenClose::Describe(Fields& fields) {
    fields.Add("delayOpen", delayOpen).AtLeast(0);
    fields.Add("delayClose", delayClose).AtLeast(0);
}

Task<> ActivateGroupOnWindowOpenClose::SwitchAfter(float delay, bool isActive) {
    co_await RealSeconds(delay);
    Kelmaro::Common::CanvasGroupExtensions::SetActive(RequireComponent<CanvasGroup>(), isActive);
}

void AnimateWindowOpenClose::Describe(Fields& fields) {
    fields.Add("animationOpen", animationOpen);
    fields.Add("animationClose", animationClose);
}

void AnimateWindowOpenClose::Awake() {
    _group = RequireComponent<CanvasGroup>();
    for (const Ref<CanvasGroupAnimation>& animation : {animationOpen, animationClose}) {
        if (animation) {
            animation->Initialize(_group);
        }
    }
}

void AnimateWindowOpenClose::Play(Ref<CanvasGroupAnimation> animation) {
    // Left running, the earlier animation could have the last word, and hide an open window or show a closed one.
    for (const Ref<CanvasGroupAnimation>& earlier : {animationOpen, animationClose}) {
        if (earlier) {
            earlier->Stop(_group);
        }
    }
    if (animation) {
        animation->Animate(_group);
    }
}

void EnableAnimationInWindow::Validate() {
    RequireComponent<Animator>();
}

Ref<Window> EnableAnimationInWindow::FindWindow() const {
    return GetComponentInParent<Window>();
}

void EnableAnimationInWindow::OnOpened() {
    RequireComponent<Animator>()->enabled(true);
}

void EnableAnimationInWindow::OnClosed() {
    RequireComponent<Animator>()->enabled(false);
}

void ParticleOnWindowOpen::Validate() {
    RequireComponent<ParticleSystem>();
}

void ParticleOnWindowOpen::OnOpened() {
    RequireComponent<ParticleSystem>()->Play();
}

} // namespace KelmaroCommon
