/*
 * Runs the moving, fading and locking parts of the tutorial interface. The two IOnboardingUI
 * classes are driven by OnShow and OnHide, the rest by engine callbacks, context listeners or a
 * button click. Views that react to the game state hold one listener entity in the Meta context
 * and a second in the Game context, made when the state calls for it. Views with a targetKey ask
 * the onboarding service for their target and cache the answer.
 */
#include "_Game/Sources/Features/Tutorial/Views/TutorialViews.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/GameState/Views/ViewListeners.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialTarget.h"
#include "_Game/Sources/Features/Tutorial/Components/TutorialComponents.h"
#include "_Game/Sources/Features/Tutorial/Services/OnboardingService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizeLabel.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

#include <algorithm>
#include <cmath>

namespace Kelmaro {

namespace {

// Hides by transparency and not by deactivating, so behaviours on the object keep running. The
// other two flags stop an unseen panel from catching clicks.
void ShowGroup(Engine::CanvasGroup& group, bool visible) {
    group.alpha = visible ? 1.0f : 0.0f;
    group.interactable = visible;
    group.blocksRaycasts = visible;
}

// Covers a share of the remaining distance: from 0 to 10, a fraction of 0.25 gives 2.5. The clamp
// turns 1.5 into 1, so a long frame lands on the goal and does not overshoot.
Engine::Vector3 MoveToward(Engine::Vector3 from, Engine::Vector3 to, float fraction) {
    return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}

} // namespace

void TapToContinueTutorialText::Describe(Engine::Fields& fields) {
    fields.Add("textLabel", textLabel).Required();
    fields.Add("tapHintLabel", tapHintLabel).Required();
    fields.Add("animationSpeed", animationSpeed).Above(0).Tooltip("Characters per second.");
    fields.Add("tapHintDelay", tapHintDelay).AtLeast(0);
    fields.Add("inputDelay", inputDelay).AtLeast(0);
}

void TapToContinueTutorialText::Init() {
    BuildSequence();
}

// Length, speed and delay are read once here, so later changes to them count only after a rebuild.
// At 40 characters per second 80 characters take 2 seconds, and a tween value of 12.7 shows 12 of
// them. The click block ends before the hint delay starts.
void TapToContinueTutorialText::BuildSequence() {
    const int length = textLabel->characterCount();
    const Engine::Ref<Engine::Text> text = textLabel;
    _sequenceLength = length;
    _sequence = Engine::Tweens::NewSequence(*this);
    _sequence.AppendCallback([this] { SetHintAlpha(0); })
        .AppendCallback([text] { text->maxVisibleCharacters = 0; })
        .Append(Engine::Tweens::Value(textLabel, 0, float(length), float(length) / animationSpeed,
                                      [text](float shown) { text->maxVisibleCharacters = int(std::floor(shown)); })
                    .SetEase(Engine::Ease::Linear))
        .AppendCallback([this] { OnAnimationComplete(); })
        .AppendInterval(tapHintDelay)
        .Append(Engine::Tweens::Fade(tapHintLabel, 1, HintFadeSeconds));
    // A finished sequence has to survive, because OnShow restarts the same one; the pause keeps it
    // from typing before that.
    _sequence.SetAutoKill(false);
    _sequence.Pause();
}

void TapToContinueTutorialText::TypeCurrentText() {
    // A translated text is put in place only when its label starts, which is after it is shown; it is put in place
    // now so that the whole translation is typed, and not as many characters as the first text had.
    if (const Engine::Ref<Kelmaro::Common::LocalizeLabel> localized =
            textLabel->GetComponent<Kelmaro::Common::LocalizeLabel>()) {
        localized->ChangeText();
    }
    // Only the count matters, since the sequence sets how many characters are visible and not
    // which. The old one is killed first so that two never drive one label.
    if (textLabel->characterCount() != _sequenceLength) {
        _sequence.Kill();
        BuildSequence();
    }
}

bool TapToContinueTutorialText::IsEnabled() const {
    return gameObject()->activeInHierarchy();
}

// The text is settled before the restart, because TypeCurrentText may replace the sequence. Clicks
// then stay blocked until OnAnimationComplete runs.
void TapToContinueTutorialText::OnShow() {
    TypeCurrentText();
    _sequence.Restart();
    _contexts->input().isTutorialClickBlocked(true);
    _textDisplayed = true;
    _showTimestamp = Engine::Time::time();
}

// IsTyping follows the whole sequence, including the hint's delay and fade. With 2 seconds of
// typing, a delay of 1 and a fade of 0.5, a press between 0.3 and 3.5 seconds completes it; an
// earlier one is ignored.
void TapToContinueTutorialText::Update() {
    if (_textDisplayed && Engine::Time::time() >= _showTimestamp + inputDelay && Engine::Input::wasPointerPressed() &&
        IsTyping()) {
        _sequence.Complete();
    }
}

void TapToContinueTutorialText::OnAnimationComplete() {
    _contexts->input().isTutorialClickBlocked(false);
}

void TapToContinueTutorialText::OnHide() {
    _sequence.Complete();
    _textDisplayed = false;
}

void TapToContinueTutorialText::SetHintAlpha(float alpha) {
    if (tapHintLabel) {
        tapHintLabel->color.a = alpha;
    }
}

void TutorialLabel::Describe(Engine::Fields& fields) {
    fields.Add("order", order).Tooltip("The sorting order while the label is hidden.");
}

bool TutorialLabel::IsEnabled() const {
    return gameObject()->activeInHierarchy();
}

// Searches from the children, so the label's own canvas is not taken for the explained one. The
// first canvas found wins, even an inactive one; without both canvases nothing changes.
void TutorialLabel::OnShow() {
    const Engine::Ref<Engine::Canvas> own = GetComponent<Engine::Canvas>();
    Engine::Ref<Engine::Canvas> below;
    for (const Engine::Ref<Engine::Transform>& child : transform()->children()) {
        below = child->gameObject()->GetComponentInChildren<Engine::Canvas>(Engine::Search::IncludeInactive);
        if (below) {
            break;
        }
    }
    if (own && below) {
        StartCoroutine(SortAbove(own, below));
    }
}

// The references are passed by value because the coroutine outlives the locals of OnShow, to which
// reference parameters would be left dangling.
Engine::Task<> TutorialLabel::SortAbove(Engine::Ref<Engine::Canvas> own, Engine::Ref<Engine::Canvas> below) {
    own->overrideSorting = false;
    co_await Engine::NextFrame();
    // The explained canvas may still settle its own order in the first frames, so the label follows it for a few.
    for (int step = 1; step <= SortingSteps && own && below; ++step) {
        // Over a canvas that stays at 10 the label gets 11, 12, 13 and then 14. Both canvases are
        // tested again after each wait, as either may be gone by then.
        own->sortingOrder = below->sortingOrder + step;
        own->overrideSorting = true;
        co_await Engine::NextFrame();
    }
}

void TutorialLabel::OnHide() {
    if (const Engine::Ref<Engine::Canvas> own = GetComponent<Engine::Canvas>()) {
        own->sortingOrder = order;
    }
}

void DisableUIBeforeOnboarding::Describe(Engine::Fields& fields) {
    fields.Add("onboardingUniqueKey", onboardingUniqueKey).Tooltip("The key of the tutorial that unlocks the panel.");
}

void DisableUIBeforeOnboarding::Init() {
    _canvasGroup = RequireComponent<Engine::CanvasGroup>();
    _metaListener = _contexts->meta().CreateEntity();
    _metaListener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
}

void DisableUIBeforeOnboarding::ListenToTutorials() {
    // An enabled entity still carries the registration, and a second one would report each
    // tutorial twice. After a reset a fresh entity is made.
    if (_gameListener.isEnabled()) {
        return;
    }
    _gameListener = _contexts->game().CreateEntity();
    _gameListener.AddAnyCurrentTutorialListener(Engine::Ref<IAnyCurrentTutorialListener>(this));
}

void DisableUIBeforeOnboarding::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                               const GameState& /*previous*/) {
    if (current == GameState::MainMenu) {
        ListenToTutorials();
        GameContext& game = _contexts->game();
        // The order of the checks matters: the component must exist and hold a tutorial before its
        // key is read.
        const bool running = game.hasCurrentTutorial() && game.currentTutorial().value &&
                             game.currentTutorial().value->uniqueKey == onboardingUniqueKey;
        SetVisible(running || _onboardingService->IsTutorialFinished(onboardingUniqueKey));
    } else if (current == GameState::Gameplay) {
        ListenToTutorials();
    }
}

// This can only reveal the panel. A null value or another key changes nothing; hiding is left to
// the main menu branch above.
void DisableUIBeforeOnboarding::OnAnyCurrentTutorial(GameEntity /*entity*/, const Engine::Ref<TutorialBrain>& value) {
    if (value && value->uniqueKey == onboardingUniqueKey) {
        SetVisible(true);
    }
}

void DisableUIBeforeOnboarding::SetVisible(bool visible) {
    if (_canvasGroup) {
        ShowGroup(*_canvasGroup, visible);
    }
}

void DisableUIBeforeOnboarding::OnDestroy() {
    if (_metaListener.isEnabled()) {
        _metaListener.Destroy();
    }
    if (_gameListener.isEnabled()) {
        _gameListener.Destroy();
    }
}

void FollowRectBehaviour::Describe(Engine::Fields& fields) {
    fields.Add("target", target);
    fields.Add("offset", offset).Tooltip("Set from the two positions when the scene starts.");
}

// With a target set, the distance in the scene replaces the configured offset: 120 against a
// target at 100 gives 20, so a target moved to 300 puts this object at 320.
void FollowRectBehaviour::Init() {
    if (target) {
        offset = transform()->position() - target->position();
    }
}

void FollowRectBehaviour::LateUpdate() {
    if (target) {
        transform()->position(target->position() + offset);
        transform()->rotation(target->rotation());
    }
}

void FollowTutorialTargetRectBehaviour::Describe(Engine::Fields& fields) {
    fields.Add("targetKey", targetKey);
    fields.Add("self", self).Tooltip("Left empty, this object.");
    fields.Add("offset", offset);
}

// The lookup is repeated at each enabling, so a target registered in the meantime is found. Until
// one is, LateUpdate does nothing.
void FollowTutorialTargetRectBehaviour::OnEnable() {
    if (!self) {
        self = transform().As<Engine::RectTransform>();
    }
    if (const Engine::Ref<TutorialTarget> target = _onboardingService->GetTutorialTarget(targetKey)) {
        _followed = target->TargetTransform().As<Engine::RectTransform>();
    }
}

void FollowTutorialTargetRectBehaviour::LateUpdate() {
    if (!_followed || !self) {
        return;
    }
    // Centred anchors first, so that placing it by its position is not undone.
    self->SetAnchors(CentreAnchor, CentreAnchor);
    self->position(_followed->position() + offset);
    self->rotation(_followed->rotation());
    // Only the local scale can be set, so the parent's world scale is divided out: to match a
    // target at 2 under a parent at 0.5 it becomes 4. Without a parent the divisor is 1.
    const Engine::Vector3 targetScale = _followed->lossyScale();
    const Engine::Ref<Engine::Transform> parent = self->parent();
    const Engine::Vector3 parentScale = parent ? parent->lossyScale() : Engine::Vector3(1);
    self->localScale(targetScale / parentScale);
}

void FollowTutorialTargetWidget::Describe(Engine::Fields& fields) {
    fields.Add("targetKey", targetKey);
}

void FollowTutorialTargetWidget::Awake() {
    // Not at injection: a widget that never wakes is never destroyed either, and would leave its registration behind.
    _metaListener = _contexts->meta().CreateEntity();
    _metaListener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
    // When the level is already running, its state change may have come before this listener
    // existed, so the registration and a first lookup are done here.
    if (IsInGameplay(*_contexts)) {
        ListenToTheTutorial();
        _target = _onboardingService->GetTutorialTarget(targetKey);
    }
}

void FollowTutorialTargetWidget::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                                const GameState& /*previous*/) {
    if (current == GameState::Gameplay) {
        ListenToTheTutorial();
    }
}

// Replaces the registration, so entering gameplay again leaves one listener and not two.
void FollowTutorialTargetWidget::ListenToTheTutorial() {
    if (_gameListener.isEnabled()) {
        _gameListener.Destroy();
    }
    _gameListener = _contexts->game().CreateEntity();
    _gameListener.AddAnyCurrentTutorialActionListener(Engine::Ref<IAnyCurrentTutorialActionListener>(this));
}

// The action itself is unused; its change is just the cue to look the target up again.
void FollowTutorialTargetWidget::OnAnyCurrentTutorialAction(GameEntity /*entity*/,
                                                            const Engine::Ref<TutorialAction>& /*value*/) {
    _target = _onboardingService->GetTutorialTarget(targetKey);
}

void FollowTutorialTargetWidget::Update() {
    if (!_target || !_target->TargetTransform()) {
        return;
    }
    if (const Engine::Ref<Engine::Camera> camera = Engine::Camera::main()) {
        transform()->position(camera->WorldToScreenPoint(_target->TargetTransform()->position()));
    }
}

void FollowTutorialTargetWidget::OnDestroy() {
    if (_metaListener.isEnabled()) {
        _metaListener.Destroy();
    }
    if (_gameListener.isEnabled()) {
        _gameListener.Destroy();
    }
}

void OpenTargetWindowOnClick::Describe(Engine::Fields& fields) {
    fields.Add("targetKey", targetKey);
}

void OpenTargetWindowOnClick::OnEnable() {
    _button = RequireComponent<Engine::Button>();
    _button->onClick.Add(this, &OpenTargetWindowOnClick::OnClick);
}

// Without this removal, each new enabling would add another handler and one click would run
// OnClick several times.
void OpenTargetWindowOnClick::OnDisable() {
    if (_button) {
        _button->onClick.Remove(this, &OpenTargetWindowOnClick::OnClick);
    }
}

// The lookup waits for the click, so the target may be registered after the button is enabled. The
// warning covers both an absent target and one without a Window.
void OpenTargetWindowOnClick::OnClick() {
    _target = _onboardingService->GetTutorialTarget(targetKey);
    const Engine::Ref<Common::GUI::Window> window =
        _target ? _target->GetComponent<Common::GUI::Window>() : Engine::Ref<Common::GUI::Window>();
    if (!window) {
        Engine::Log::Warning(this, "No window is registered under the tutorial key '{}'.", targetKey);
        return;
    }
    window->Open();
}

void TutorialInputTargetEnabler::Describe(Engine::Fields& fields) {
    fields.Add("target", target);
}

void TutorialInputTargetEnabler::Awake() {
    _canvasGroup = RequireComponent<Engine::CanvasGroup>();
}

// Relies on the canvas group found in Awake. All is shown whatever the brain says; any other value
// needs a parent brain with the same input target, otherwise the panel is hidden.
void TutorialInputTargetEnabler::OnEnable() {
    const Engine::Ref<TutorialBrain> brain = GetComponentInParent<TutorialBrain>();
    const bool shown = target == TutorialInputTarget::All || (brain && brain->InputTarget() == target);
    ShowGroup(*_canvasGroup, shown);
}

void CustomMousePointer::Describe(Engine::Fields& fields) {
    fields.Add("upScale", upScale);
    fields.Add("downScale", downScale);
    fields.Add("scaleSpeed", scaleSpeed).AtLeast(0);
}

void CustomMousePointer::Update() {
    const Engine::Vector2 pointer = Engine::Input::pointerPosition();
    transform()->position(Engine::Vector3(pointer.x, pointer.y, transform()->position().z));
    const float goal = Engine::Input::isPointerHeld() ? downScale : upScale;
    // At 60 frames per second and a speed of 12 the fraction is 0.2, so a press takes the scale
    // from 1 to 0.96, then 0.928, closing in on 0.8.
    transform()->localScale(
        MoveToward(transform()->localScale(), Engine::Vector3(goal), Engine::Time::deltaTime() * scaleSpeed));
    if (const Engine::Ref<Engine::Transform> parent = transform()->parent()) {
        parent->SetAsLastSibling();
    }
}

void FollowPlayerUI::Describe(Engine::Fields& fields) {
    fields.Add("speed", speed).AtLeast(0);
}

// Prefers the live transform and falls back to the position component; with no player, camera or
// position it stays put. At speed 10 a frame of 0.02 seconds covers a fifth of the distance, and
// one of 0.1 or more all of it. Its own z is kept, which leaves the camera depth out.
void FollowPlayerUI::LateUpdate() {
    const GameEntity player = _contexts->game().playerEntity();
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
    if (player.IsNull() || !camera) {
        return;
    }
    Engine::Vector3 world;
    if (player.hasTransform() && player.transform().instance) {
        world = player.transform().instance->position();
    } else if (player.hasPosition()) {
        world = player.position().value;
    } else {
        return;
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    const Engine::Vector3 here = transform()->position();
    const Engine::Vector3 next =
        MoveToward(here, Engine::Vector3(screen.x, screen.y, here.z), speed * Engine::Time::deltaTime());
    transform()->position(next);
}

} // namespace Kelmaro
