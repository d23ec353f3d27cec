/*
 * Carries signals from the pieces that raise them to the pieces that react. Raising creates an
 * entity in the meta context with the signal on it; listeners hold a meta entity of their own that
 * subscribes them to any signal, then compare what arrives with their configured lists. Reactions
 * open or close a window, switch an object on or off, or invoke configured events. The move
 * animation has no list and is driven through its named operations.
 */
#include "_Game/Sources/Features/Signals/Views/SignalViews.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Tweens/TweenAnimation.h"
#include "Engine/Ui/Button.h"
#include "_Game/Sources/Features/Signals/Config/Signal.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

#include <algorithm>

namespace Kelmaro {

// Each call makes a new entity, so signals raised one after another do not overwrite each other.
void RaiseSignal(Contexts& contexts, Engine::Ref<Signal> signal) {
    contexts.meta().CreateEntity().AddSignal(signal);
}

void SignalButton::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("signal", signal).Required();
}

void SignalButton::Awake() {
    RequireComponent<Engine::Button>()->onClick.Add(this, &SignalButton::Click);
}

void SignalButton::OnDestroy() {
    // The button may already be gone during teardown, so it is looked up without being required.
    if (const Engine::Ref<Engine::Button> button = GetComponent<Engine::Button>()) {
        button->onClick.Remove(this, &SignalButton::Click);
    }
}

void SignalButton::DescribeOperations(Engine::Operations& operations) {
    operations.Add("Click", [this] { Click(); });
}

void SignalButton::Click() {
    RaiseSignal(*_contexts, signal);
}

void SignalEvent::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("signals", signals).Tooltip("Raised in this order.");
}

void SignalEvent::DescribeOperations(Engine::Operations& operations) {
    operations.Add("Signal", [this] { Signal(); });
}

void SignalEvent::Signal() {
    // The type is qualified because the method's own name hides it inside this class.
    for (const Engine::Ref<Kelmaro::Signal>& signal : signals) {
        RaiseSignal(*_contexts, signal);
    }
}

void SignalListener::Init() {
    // Injection may come more than once; one listener is enough.
    if (!_listenerEntity.isEnabled()) {
        _listenerEntity = _contexts->meta().CreateEntity();
        _listenerEntity.AddAnySignalListener(Engine::Ref<IAnySignalListener>(this));
    }
}

void SignalListener::OnDestroy() {
    if (_listenerEntity.isEnabled()) {
        // Takes the subscription away with its entity, so later signals do not reach a destroyed
        // view.
        _listenerEntity.Destroy();
    }
}

// A null signal matches nothing, even if a list has an empty slot.
bool SignalListener::Contains(const std::vector<Engine::Ref<Signal>>& signals, const Engine::Ref<Signal>& signal) {
    return signal && std::ranges::find(signals, signal) != signals.end();
}

void SignalWindow::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("openSignals", openSignals);
    fields.Add("closeSignals", closeSignals);
}

void SignalWindow::Awake() {
    _window = RequireComponent<Common::GUI::Window>();
}

void SignalWindow::OnAnySignal(MetaEntity /*entity*/, const Engine::Ref<Signal>& value) {
    // The subscription begins at injection but the window is found in Awake, so a signal can
    // arrive before there is a window to act on.
    if (!_window) {
        return;
    }
    // Opening wins when a signal is in both lists.
    if (Contains(openSignals, value)) {
        _window->Open();
    } else if (Contains(closeSignals, value)) {
        _window->Close();
    }
}

void ActivateOnSignal::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("startActive", startActive);
    fields.Add("activateSignals", activateSignals);
    fields.Add("deactivateSignals", deactivateSignals);
}

void ActivateOnSignal::Init() {
    SignalListener::Init();
    // Applied at injection, which also reaches an inactive object: waiting until the object first wakes would undo
    // the very activation that woke it.
    if (!std::exchange(_hasApplied, true)) {
        // The flag is set on the first pass, so a repeated injection does not put back the
        // starting state after signals have changed it.
        gameObject()->SetActive(startActive);
    }
}

void ActivateOnSignal::OnAnySignal(MetaEntity /*entity*/, const Engine::Ref<Signal>& value) {
    // A signal in both lists only activates, as the second list is then not looked at.
    if (Contains(activateSignals, value)) {
        gameObject()->SetActive(true);
    } else if (Contains(deactivateSignals, value)) {
        gameObject()->SetActive(false);
    }
}

void InvokeOnSignal::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("activateSignals", activateSignals);
    fields.Add("deactivateSignals", deactivateSignals);
    fields.Add("OnActivateSignal", OnActivateSignal);
    fields.Add("OnDeactivateSignal", OnDeactivateSignal);
}

void InvokeOnSignal::OnAnySignal(MetaEntity /*entity*/, const Engine::Ref<Signal>& value) {
    if (Contains(activateSignals, value)) {
        Engine::InvokeAll(OnActivateSignal);
    }
    // A separate test, not an alternative: a signal in both lists invokes both sets, activation
    // first.
    if (Contains(deactivateSignals, value)) {
        Engine::InvokeAll(OnDeactivateSignal);
    }
}

void MoveInOutAnimation::Init() {
    // Hidden at injection, which also reaches an inactive object: hiding it when it first wakes would undo the very
    // MoveIn that woke it.
    if (!_animation) {
        _animation = RequireComponent<Engine::TweenAnimation>();
        gameObject()->SetActive(false);
    }
}

void MoveInOutAnimation::DescribeOperations(Engine::Operations& operations) {
    operations.Add("MoveIn", [this] { MoveIn(); });
    operations.Add("MoveOut", [this] { MoveOut(); });
}

// Needs Init to have found the animation. The object is activated first, so that the animation
// restarts on an active object.
void MoveInOutAnimation::MoveIn() {
    gameObject()->SetActive(true);
    _animation->Restart();
}

// Plays the same animation in reverse; the object is not deactivated here.
void MoveInOutAnimation::MoveOut() {
    _animation->PlayBackwards();
}

} // namespace Kelmaro
