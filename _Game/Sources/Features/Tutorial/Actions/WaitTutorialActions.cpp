/*
 * Tutorial steps that wait for something to happen and then call Next. Those with a target
 * subscribe in OnBegin and unsubscribe in OnEnd; the pointer steps poll in Update; the steps for
 * game events listen through an entity of their own until OnDestroy. Polling and listening go on
 * outside a step's turn, so these check IsActive, which the brain sets once OnBegin has returned
 * and clears after OnEnd.
 */
#include "_Game/Sources/Features/Tutorial/Actions/WaitTutorialActions.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Button.h"
#include "_Game/Sources/Features/Tutorial/Components/TutorialComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

namespace Kelmaro {

using Common::GUI::Window;

void WaitForButtonClickedTutorialAction::OnBegin() {
    const Engine::Ref<Engine::GameObject> target = LookUpTarget();
    _button = target ? target->GetComponent<Engine::Button>() : nullptr;
    if (!_button) {
        // LookUpTarget has already logged a missing target, so only a missing button is reported
        // here. Either way the step hands over, or the tutorial would wait for a click that cannot
        // come.
        if (target) {
            Engine::Log::Warning(this, "The tutorial target '{}' has no button; the step '{}' is passed over.",
                                 targetKey, name());
        }
        Next();
        return;
    }
    _button->onClick.Add(this, &WaitForButtonClickedTutorialAction::OnClicked);
}

void WaitForButtonClickedTutorialAction::OnClicked() {
    Next();
}

void WaitForButtonClickedTutorialAction::OnEnd() {
    if (_button) {
        // Left in place, the handler would move the brain on during some later step.
        _button->onClick.Remove(this, &WaitForButtonClickedTutorialAction::OnClicked);
    }
    _button = nullptr;
}

void WaitForWindowOpenedTutorialAction::OnBegin() {
    const Engine::Ref<Engine::GameObject> target = LookUpTarget();
    _window = target ? target->GetComponent<Window>() : nullptr;
    if (!_window) {
        if (target) {
            Engine::Log::Warning(this, "The tutorial target '{}' has no window; the step '{}' is passed over.",
                                 targetKey, name());
        }
        Next();
        return;
    }
    _window->Opened().Add(this, &WaitForWindowOpenedTutorialAction::OnOpened);
}

void WaitForWindowOpenedTutorialAction::OnOpened(Window& /*window*/) {
    Next();
}

void WaitForWindowOpenedTutorialAction::OnEnd() {
    if (_window) {
        _window->Opened().Remove(this, &WaitForWindowOpenedTutorialAction::OnOpened);
    }
    _window = nullptr;
}

void WaitForClickTutorialAction::OnBegin() {
    // Half a tap left from an earlier run must not count towards this one.
    _pressed = false;
    _released = false;
}

void WaitForClickTutorialAction::Update() {
    if (!IsActive() || _contexts->input().isTutorialClickBlocked()) {
        return;
    }
    // The flags gather over frames: a press in frame 5 and a release in frame 9 hand over in frame
    // 9. Neither is recorded while clicks are blocked.
    _pressed |= Engine::Input::wasPointerPressed();
    _released |= Engine::Input::wasPointerReleased();
    if (_pressed && _released) {
        _pressed = false;
        _released = false;
        Next();
    }
}

void WaitForTouchTutorialAction::OnBegin() {}

void WaitForTouchTutorialAction::Update() {
    // Either edge is enough, so letting go of a press that began before this step also ends the
    // wait.
    if (IsActive() && (Engine::Input::wasPointerPressed() || Engine::Input::wasPointerReleased())) {
        Next();
    }
}

void WaitForGameStateChangeTutorialAction::Init() {
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
}

void WaitForGameStateChangeTutorialAction::OnAnyGameState(MetaEntity /*entity*/, const GameState& /*current*/,
                                                          const GameState& /*previous*/) {
    // The brain hears the same change and cancels the tutorial unless multiGameStateTutorial is
    // set and doNotCancelOnStates holds the new state, so a tutorial that is to go on past this
    // step needs both.
    if (IsActive()) {
        Next();
    }
}

void WaitForGameStateChangeTutorialAction::OnDestroy() {
    // The entity refers to this step and must not outlive it; the check covers one that is already
    // gone.
    if (_listener.isEnabled()) {
        _listener.Destroy();
    }
}

void WaitForSpecificGameStateChangeTutorialAction::Describe(Engine::Fields& fields) {
    TutorialAction::Describe(fields);
    fields.Add("state", state);
}

void WaitForSpecificGameStateChangeTutorialAction::Init() {
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
}

void WaitForSpecificGameStateChangeTutorialAction::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                                                  const GameState& /*previous*/) {
    if (IsActive() && current == state) {
        Next();
    }
}

void WaitForSpecificGameStateChangeTutorialAction::OnDestroy() {
    if (_listener.isEnabled()) {
        _listener.Destroy();
    }
}

void WaitForSuccessTutorialAction::Init() {
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyGameResultListener(Engine::Ref<IAnyGameResultListener>(this));
}

void WaitForSuccessTutorialAction::OnAnyGameResult(MetaEntity /*entity*/, const GameResult& value) {
    // Any other result leaves the step waiting for the next one.
    if (IsActive() && value == GameResult::Success) {
        Next();
    }
}

void WaitForSuccessTutorialAction::OnDestroy() {
    if (_listener.isEnabled()) {
        _listener.Destroy();
    }
}

void WaitForLevelLoadingTutorialAction::Init() {
    _listener = _contexts->input().CreateEntity();
    _listener.AddAnyLoadDungeonRequestListener(Engine::Ref<IAnyLoadDungeonRequestListener>(this));
}

void WaitForLevelLoadingTutorialAction::OnAnyLoadDungeonRequest(InputEntity /*entity*/) {
    if (IsActive()) {
        Next();
    }
}

void WaitForLevelLoadingTutorialAction::OnDestroy() {
    if (_listener.isEnabled()) {
        _listener.Destroy();
    }
}

void WaitForShurikenFiredTutorialAction::Init() {
    Listen();
}

void WaitForShurikenFiredTutorialAction::OnBegin() {
    Listen();
}

void WaitForShurikenFiredTutorialAction::Listen() {
    // Init and OnBegin both come here. After a reset of the Game context the kept entity is no
    // longer enabled and a new one is made; while it lives, a second would deliver each event
    // twice and put the first out of OnDestroy's reach.
    if (_listener.isEnabled()) {
        return;
    }
    _listener = _contexts->game().CreateEntity();
    _listener.AddAnyGrabbedRemovedListener(Engine::Ref<IAnyGrabbedRemovedListener>(this));
}

void WaitForShurikenFiredTutorialAction::OnAnyGrabbedRemoved(GameEntity /*entity*/) {
    if (IsActive()) {
        Next();
    }
}

void WaitForShurikenFiredTutorialAction::OnDestroy() {
    if (_listener.isEnabled()) {
        _listener.Destroy();
    }
}

void WaitTutorialAction::Describe(Engine::Fields& fields) {
    TutorialAction::Describe(fields);
    fields.Add("time", time).AtLeast(0).Tooltip("Seconds of real time.");
    fields.Add("allowGameplay", allowGameplay);
}

void WaitTutorialAction::OnBegin() {
    // Each wait carries its own number. The first begin passes 1; an early end raises the counter
    // to 2 and a new begin passes 3, so the first wait, when it expires, finds 1 against 3 and
    // does nothing.
    Engine::StartRoutine(*this, WaitThenHandOver(++_wait));
}

Engine::Task<> WaitTutorialAction::WaitThenHandOver(int wait) {
    co_await Engine::RealSeconds(time);
    if (wait == _wait && IsActive()) {
        Next();
    }
}

void WaitTutorialAction::OnEnd() {
    ++_wait;
}

void WaitTutorialAction::OnCancel() {
    // Cancelling an active step runs OnEnd and then this, so the counter may rise twice; only the
    // mismatch matters.
    ++_wait;
}

} // namespace Kelmaro
