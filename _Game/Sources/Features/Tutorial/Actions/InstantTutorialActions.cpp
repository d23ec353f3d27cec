/*
 * Tutorial steps that do their work in OnBegin and hand over through Next, which moves the brain
 * on. Most hand over inside that same call; ShowUITutorialAction does so from a coroutine. The
 * panel steps work on a canvas group, and a hide step may take over one whose fade-in still runs.
 * Fades and the hand-over wait use real time, so a time scale of 0 does not hold them up.
 */
#include "_Game/Sources/Features/Tutorial/Actions/InstantTutorialActions.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/ScrollView.h"
#include "_Game/Sources/Features/Tutorial/Services/OnboardingService.h"

namespace Kelmaro {

void DisableIfTutorialCompleted::Init() {
    if (const Engine::Ref<TutorialBrain> brain = GetComponentInParent<TutorialBrain>()) {
        _uniqueKey = brain->uniqueKey;
    }
}

void DisableIfTutorialCompleted::OnBegin() {
    const bool show = !_onboardingService->IsTutorialFinished(_uniqueKey);
    for (const Engine::Ref<Engine::Transform>& child : transform()->children()) {
        child->gameObject()->SetActive(show);
    }
    Next();
}

void DisableTargetTutorialAction::OnBegin() {
    if (const Engine::Ref<Engine::GameObject> target = LookUpTarget()) {
        target->SetActive(false);
    }
    Next();
}

void EnableTargetTutorialAction::OnBegin() {
    if (const Engine::Ref<Engine::GameObject> target = LookUpTarget()) {
        target->SetActive(true);
    }
    Next();
}

void TargetTutorialAction::EnableScrollView(bool enabled) {
    const Engine::Ref<Engine::GameObject> target = LookUpTarget();
    if (!target) {
        return;
    }
    // Inactive objects are searched too, so a scroll view can be locked before its panel is shown.
    if (const auto scrollView = target->GetComponentInChildren<Engine::ScrollView>(Engine::Search::IncludeInactive)) {
        scrollView->enabled(enabled);
    } else {
        Engine::Log::Warning(this, "The tutorial target '{}' has no scroll view; the step '{}' changes nothing.",
                             targetKey, name());
    }
}

void ScrollLockTutorialAction::OnBegin() {
    EnableScrollView(false);
    Next();
}

void ScrollUnlockTutorialAction::OnBegin() {
    EnableScrollView(true);
    Next();
}

void SetTimeScaleTutorialAction::Describe(Engine::Fields& fields) {
    TutorialAction::Describe(fields);
    fields.Add("scale", scale).AtLeast(0);
}

void SetTimeScaleTutorialAction::OnBegin() {
    Engine::Time::timeScale(scale);
    Next();
}

void SetTimeScaleTutorialAction::OnDisable() {
    // The brain switches stepsRoot off when the tutorial ends or is cancelled, which brings this
    // call; the scale becomes 1, whatever it was before the step.
    Engine::Time::timeScale(1);
}

void TutorialPanelAction::Describe(Engine::Fields& fields) {
    TutorialAction::Describe(fields);
    fields.Add("ui", ui).Required();
}

void TutorialPanelAction::Awake() {
    Pieces();
}

const std::vector<Engine::Ref<IOnboardingUI>>& TutorialPanelAction::Pieces() {
    if (!_piecesCollected && ui) {
        _piecesCollected = true;
        // The list is kept for good, so a piece that is inactive at this search is never told to
        // show or hide. While ui is empty nothing is marked as collected, and a later call tries
        // again.
        _pieces = ui->gameObject()->GetComponentsInChildren<IOnboardingUI>(Engine::Search::ActiveOnly);
    }
    return _pieces;
}

void TutorialPanelAction::SetReachable(bool isInteractable, bool blocks) {
    ui->interactable = isInteractable;
    ui->blocksRaycasts = blocks;
}

void ShowUITutorialAction::Describe(Engine::Fields& fields) {
    TutorialPanelAction::Describe(fields);
    fields.Add("interactable", interactable);
    fields.Add("blocksRaycasts", blocksRaycasts);
}

void ShowUITutorialAction::Awake() {
    TutorialPanelAction::Awake();
    ui->alpha = 0;
    SetReachable(false, false);
}

void ShowUITutorialAction::OnBegin() {
    for (const Engine::Ref<IOnboardingUI>& piece : Pieces()) {
        if (piece && piece->IsEnabled()) {
            piece->OnShow();
        }
    }
    SetReachable(interactable, blocksRaycasts);
    Engine::Tweens::Fade(ui, 1, FadeSeconds).From(0).SetRealTime();
    StartCoroutine(HandOverSoon());
}

Engine::Task<> ShowUITutorialAction::HandOverSoon() {
    co_await Engine::RealSeconds(HandOverSeconds);
    // Next moves on from whichever step is current, so a step already ended, say by a button, must
    // not call it again, or another step would be cut short.
    if (IsActive()) {
        Next();
    }
}

void ShowUITutorialAction::OnCancel() {
    StopAllCoroutines();
    if (ui) {
        // The fade is stopped first, or its next update would write over the alpha set here.
        Engine::Tweens::Kill(ui);
        ui->alpha = 0;
        SetReachable(false, false);
    }
}

void HideUITutorialAction::Awake() {
    TutorialPanelAction::Awake();
    SetReachable(false, false);
}

void HideUITutorialAction::OnBegin() {
    for (const Engine::Ref<IOnboardingUI>& piece : Pieces()) {
        if (piece) {
            piece->OnHide();
        }
    }
    // The show step hands over after 0.1 of its 0.5 seconds, so its fade may still be running; it
    // is jumped to its end so that two fades do not drive the same alpha.
    Engine::Tweens::Complete(ui);
    // The fade outlasts this step, so the callback holds the group and not the step, and checks it
    // in case it was destroyed meanwhile.
    const Engine::Ref<Engine::CanvasGroup> group = ui;
    Engine::Tweens::Fade(ui, 0, FadeSeconds).SetRealTime().OnComplete([group] {
        if (group) {
            group->interactable = false;
            group->blocksRaycasts = false;
        }
    });
    Next();
}

void HideUITutorialAction::OnCancel() {
    if (!ui) {
        return;
    }
    ui->alpha = 0;
    SetReachable(false, false);
    for (const Engine::Ref<IOnboardingUI>& piece : Pieces()) {
        if (piece) {
            piece->OnHide();
        }
    }
}

} // namespace Kelmaro
