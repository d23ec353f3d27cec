#include "Tools/Playtest/TutorialFollower.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Pointer.h"
#include "Engine/Ui/RectTransform.h"
#include "Tools/Playtest/Hand.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Features/Tutorial/Actions/WaitTutorialActions.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialTarget.h"
#include "_Game/Sources/Features/Tutorial/Components/TutorialComponents.h"
#include "_Game/Sources/Features/Tutorial/Views/TutorialViews.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <fmt/core.h>

namespace Playtest {
namespace {

using Kelmaro::TutorialAction;

Engine::Ref<TutorialAction> CurrentStep() {
    if (!Engine::Scenes::Find("Core")) {
        return nullptr;
    }
    GameContext& game = Contexts::sharedInstance().game();
    if (!game.hasCurrentTutorialAction()) {
        return nullptr;
    }
    const Engine::Ref<TutorialAction> step = game.currentTutorialAction().value;
    return step && step->IsActive() ? step : nullptr;
}

/// Steps that wait for something only the player does; the rest pass by themselves or wait for the game.
bool AsksThePlayer(const TutorialAction& step) {
    return dynamic_cast<const Kelmaro::WaitForClickTutorialAction*>(&step) ||
           dynamic_cast<const Kelmaro::WaitForTouchTutorialAction*>(&step) ||
           dynamic_cast<const Kelmaro::WaitForButtonClickedTutorialAction*>(&step) ||
           dynamic_cast<const Kelmaro::WaitForShurikenFiredTutorialAction*>(&step) ||
           dynamic_cast<const Kelmaro::WaitForLevelLoadingTutorialAction*>(&step);
}

/// Steps during which the player goes on playing the game as usual.
bool LeavesTheGameToThePlayer(const TutorialAction& step) {
    if (const auto* wait = dynamic_cast<const Kelmaro::WaitTutorialAction*>(&step)) {
        return wait->allowGameplay;
    }
    return dynamic_cast<const Kelmaro::WaitForShurikenFiredTutorialAction*>(&step) ||
           dynamic_cast<const Kelmaro::WaitForLevelLoadingTutorialAction*>(&step) ||
           dynamic_cast<const Kelmaro::WaitForWindowOpenedTutorialAction*>(&step) ||
           dynamic_cast<const Kelmaro::WaitForGameStateChangeTutorialAction*>(&step) ||
           dynamic_cast<const Kelmaro::WaitForSpecificGameStateChangeTutorialAction*>(&step) ||
           dynamic_cast<const Kelmaro::WaitForSuccessTutorialAction*>(&step);
}

/// The button of the object registered under the key, when a person could press it now. The target's own object is
/// the one whose button the step listens to; the object that it points the hints at may be a mere anchor.
Engine::Ref<Engine::Button> ReachableTarget(const std::string& key) {
    MetaContext& meta = Contexts::sharedInstance().meta();
    if (!meta.hasTutorialTargetsRegistry()) {
        return nullptr;
    }
    const auto& targets = meta.tutorialTargetsRegistry().value;
    const auto found = targets.find(key);
    if (found == targets.end() || !found->second) {
        return nullptr;
    }
    const Engine::Ref<Engine::Button> button = found->second->gameObject()->GetComponent<Engine::Button>();
    return button && button->IsReachable() ? button : nullptr;
}

} // namespace

void TutorialFollower::Watch() {
    if (_brain && !_brain->IsRunning()) {
        _completed += _brain->IsCompleted();
        _brain = nullptr;
    }
    const Engine::Ref<TutorialAction> step = CurrentStep();
    if (step && step->Brain() && step->Brain()->IsRunning() && step->Brain() != _brain) {
        _brain = step->Brain();
        ++_started;
    }
    if (step != _step) {
        _step = step;
        _stepFrames = 0;
        _stepMissed = false;
    }
    if (!_step) {
        return;
    }
    if (++_stepFrames > PatienceFrames && !_stepMissed && AsksThePlayer(*_step)) {
        _stepMissed = true;
        ++_missed;
        fmt::print(stderr, "playtest: the tutorial step '{}' of '{}' was not followed within {} frames\n",
                   _step->name(), _step->Brain() ? _step->Brain()->uniqueKey : "", PatienceFrames);
    }
}

bool TutorialFollower::IsWaitingForPlayer() const {
    // Once a step is missed the player plays on, and a game that then stands still is stalled.
    return _step && !_stepMissed && AsksThePlayer(*_step);
}

TutorialFollower::Ask TutorialFollower::Follow(Hand& hand) {
    if (!_step || _stepMissed || LeavesTheGameToThePlayer(*_step)) {
        return Ask::Nothing;
    }
    // A person looks at a new hint before acting on it.
    if (_stepFrames < ReadFrames) {
        hand.Wait(1);
        return Ask::Hold;
    }
    if (dynamic_cast<const Kelmaro::WaitForClickTutorialAction*>(_step.get()) ||
        dynamic_cast<const Kelmaro::WaitForTouchTutorialAction*>(_step.get())) {
        return FollowClick(hand);
    }
    if (const auto* press = dynamic_cast<const Kelmaro::WaitForButtonClickedTutorialAction*>(_step.get())) {
        if (const Engine::Ref<Engine::Button> button = ReachableTarget(press->targetKey)) {
            hand.Tap(ScreenCentreOf(*button->gameObject()));
            hand.Wait(10);
            return Ask::Followed;
        }
    }
    hand.Wait(1);
    return Ask::Hold;
}

TutorialFollower::Ask TutorialFollower::FollowClick(Hand& hand) {
    // Taps count only once the text has typed itself out, so a person lets it finish.
    if (Contexts::sharedInstance().input().isTutorialClickBlocked()) {
        hand.Wait(1);
        return Ask::Hold;
    }
    // On the text itself, where the tap lands on nothing else.
    for (const Engine::Ref<Kelmaro::TapToContinueTutorialText>& text :
         Engine::FindObjectsOfType<Kelmaro::TapToContinueTutorialText>()) {
        if (Engine::Ui::IsShown(*text->gameObject())) {
            hand.Tap(ScreenCentreOf(*text->gameObject()));
            hand.Wait(10);
            return Ask::Followed;
        }
    }
    hand.Wait(1);
    return Ask::Hold;
}

} // namespace Playtest
