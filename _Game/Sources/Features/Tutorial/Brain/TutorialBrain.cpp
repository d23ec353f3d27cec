/*
 * Runs the steps of one tutorial in order and remembers its completion in storage. BeginTutorial
 * refuses or starts a run; NextAction ends the current step and begins the next one that suits the
 * input; past the last step EndTutorial stores completion, while Cancel stops without storing it.
 * The current tutorial kept in the Game context works as a lock between brains: while it is set,
 * BeginTutorial starts nothing. Game state changes may cancel a run, and a lost or abandoned level
 * may re-arm a finished tutorial.
 */
#include "_Game/Sources/Features/Tutorial/Brain/TutorialBrain.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "_Game/Sources/Features/Tutorial/Actions/TutorialAction.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialTriggers.h"
#include "_Game/Sources/Features/Tutorial/Components/TutorialComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

#include <algorithm>

namespace Kelmaro {

std::string TutorialBrain::StorageKey(std::string_view uniqueKey) {
    return std::string(KeyPrefix) + std::string(uniqueKey);
}

void TutorialBrain::Describe(Engine::Fields& fields) {
    fields.Add("uniqueKey", uniqueKey).Tooltip("Completion is remembered under this key.");
    fields.Add("stepsRoot", stepsRoot).Required();
    fields.Add("uiRoot", uiRoot).Required();
    fields.Add("multiGameStateTutorial", multiGameStateTutorial)
        .Tooltip("When set, the tutorial survives entering the states of doNotCancelOnStates.");
    fields.Add("doNotCancelOnStates", doNotCancelOnStates);
}

void TutorialBrain::Init() {
    MetaEntity meta = _contexts->meta().CreateEntity();
    meta.AddTutorial(Engine::Ref<TutorialBrain>(this));
    meta.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
    meta.AddAnyGameResultListener(Engine::Ref<IAnyGameResultListener>(this));
    _metaListener = meta;
    _inputListener = _contexts->input().CreateEntity();
    _inputListener.AddAnyLoadDungeonRequestListener(Engine::Ref<IAnyLoadDungeonRequestListener>(this));
}

void TutorialBrain::Awake() {
    CollectActions();
}

void TutorialBrain::Update() {
    // The Game context is reset a few frames after each return to the menu, when a menu tutorial may already have
    // begun; the running tutorial puts itself and its step back, so that it still counts as the one that runs.
    if (!_isRunning) {
        return;
    }
    GameContext& game = _contexts->game();
    // A tutorial on record, be it this one or another, is left alone.
    if (game.hasCurrentTutorial()) {
        return;
    }
    game.ReplaceCurrentTutorial(Engine::Ref<TutorialBrain>(this));
    if (_currentAction >= 0 && _currentAction < ActionCount() && _actions[size_t(_currentAction)]) {
        game.ReplaceCurrentTutorialAction(_actions[size_t(_currentAction)]);
    }
}

void TutorialBrain::CollectActions() {
    // Steps are gathered once only: the search takes active objects, and the roots are switched
    // off below, so a second search would find none.
    if (_actionsCollected) {
        return;
    }
    _actionsCollected = true;
    if (stepsRoot) {
        _actions = stepsRoot->gameObject()->GetComponentsInChildren<TutorialAction>(Engine::Search::ActiveOnly);
    }
    for (const Engine::Ref<TutorialAction>& action : _actions) {
        action->Setup(Engine::Ref<TutorialBrain>(this));
    }
    _isRunning = false;
    SetRootsActive(false);
}

void TutorialBrain::SetRootsActive(bool active) {
    if (stepsRoot) {
        stepsRoot->gameObject()->SetActive(active);
    }
    if (uiRoot) {
        uiRoot->gameObject()->SetActive(active);
    }
}

void TutorialBrain::BeginTutorial(Engine::Ref<TutorialTrigger> trigger) {
    if (_isRunning || IsCompleted() || _contexts->game().hasCurrentTutorial() || !gameObject()->activeInHierarchy()) {
        // A refused start reports as finished too, so whoever waits for onFinished is not left
        // hanging.
        onFinished.Invoke();
        return;
    }
    ProcessRunTutorial(trigger);
}

void TutorialBrain::ProcessRunTutorial(Engine::Ref<TutorialTrigger> trigger) {
    CollectActions();
    _inputTarget = TutorialInputTarget::Mouse;
    // NextAction raises the index before using it, so -1 makes step 0 the first.
    _currentAction = -1;
    _trigger = trigger;
    // Set before NextAction, because a step may hand over inside its OnBegin, and Next ignores a
    // brain that is not running.
    _isRunning = true;
    _contexts->game().ReplaceCurrentTutorial(Engine::Ref<TutorialBrain>(this));
    SetRootsActive(true);
    NextAction();
}

void TutorialBrain::NextAction() {
    const int count = ActionCount();
    if (_currentAction >= 0 && _currentAction < count) {
        if (TutorialAction* current = _actions[size_t(_currentAction)].get(); current && current->IsActive()) {
            current->OnEnd();
            current->MarkActive(false);
        }
    }
    while (true) {
        ++_currentAction;
        if (_currentAction >= count) {
            EndTutorial();
            return;
        }
        // The step is held by its own reference: a nested NextAction inside OnBegin moves
        // _currentAction on, and the index would then name another step.
        const Engine::Ref<TutorialAction> step = _actions[size_t(_currentAction)];
        if (!step) {
            continue;
        }
        // A run sets the input to Mouse, so a step for Mouse runs, or is skipped when notFor is
        // set; a step for another input does the reverse, and one for All runs whatever notFor
        // says.
        const bool skipped = step->targetInput != TutorialInputTarget::All &&
                             (step->notFor ? step->targetInput == _inputTarget : step->targetInput != _inputTarget);
        if (skipped) {
            continue;
        }
        _contexts->game().ReplaceCurrentTutorialAction(step);
        step->OnBegin();
        // A step that handed over from inside OnBegin was not yet active, so it was not ended; it is marked all the
        // same, and is ended first when the brain reaches it again.
        if (step) {
            step->MarkActive(true);
        }
        return;
    }
}

void TutorialBrain::EndTutorial() {
    SetCompleted();
    if (_trigger && _trigger->ShouldRestartOnLevelFailure()) {
        _restartTutorialOnLevelFailure = true;
    }
    // The run is closed and the lock released before onFinished, so that a listener may begin
    // another tutorial at once; this one would be refused, as its completion is already stored.
    _isRunning = false;
    RemoveCurrent();
    SetRootsActive(false);
    onFinished.Invoke();
}

void TutorialBrain::Cancel() {
    if (!_isRunning) {
        return;
    }
    RemoveCurrent();
    if (_currentAction >= 0 && _currentAction < ActionCount()) {
        if (TutorialAction* current = _actions[size_t(_currentAction)].get(); current && current->IsActive()) {
            current->OnEnd();
            current->MarkActive(false);
        }
    }
    // Cleared before the OnCancel calls, so a Next from one of them has no effect.
    _isRunning = false;
    SetRootsActive(false);
    // Every step is told, not just the current one, since a panel shown by an earlier step may
    // still be on screen.
    for (const Engine::Ref<TutorialAction>& action : _actions) {
        if (action) {
            action->OnCancel();
        }
    }
    onFinished.Invoke();
}

void TutorialBrain::RemoveCurrent() {
    GameContext& game = _contexts->game();
    // A reset of the Game context may have taken either away already.
    if (game.hasCurrentTutorial()) {
        game.RemoveCurrentTutorial();
    }
    if (game.hasCurrentTutorialAction()) {
        game.RemoveCurrentTutorialAction();
    }
}

bool TutorialBrain::IsCompleted() const {
    return _storage->GetBool(StorageKey(uniqueKey), false);
}

void TutorialBrain::SetCompleted() {
    _storage->SetBool(StorageKey(uniqueKey), true);
    RequestSave();
}

void TutorialBrain::SetNotCompleted() {
    _storage->SetBool(StorageKey(uniqueKey), false);
    // Another feature may have asked for a save already; re-arming must not take that back, and is itself worth
    // keeping over a restart.
    RequestSave();
}

void TutorialBrain::RequestSave() {
    _contexts->meta().flagSaveRequest(true);
}

bool TutorialBrain::ShouldCancelOnNewGameState(GameState state) const {
    // The list counts only while multiGameStateTutorial is set; otherwise any new state cancels.
    return !(multiGameStateTutorial && std::ranges::find(doNotCancelOnStates, state) != doNotCancelOnStates.end());
}

void TutorialBrain::OnAnyGameState(MetaEntity /*entity*/, const GameState& current, const GameState& /*previous*/) {
    if (_isRunning && ShouldCancelOnNewGameState(current)) {
        Cancel();
    }
}

void TutorialBrain::OnAnyGameResult(MetaEntity /*entity*/, const GameResult& value) {
    if (!_restartTutorialOnLevelFailure) {
        return;
    }
    if (value == GameResult::Failure) {
        SetNotCompleted();
    }
    // One result settles it: a failure re-arms the tutorial, any other outcome leaves it
    // completed.
    _restartTutorialOnLevelFailure = false;
}

void TutorialBrain::OnAnyLoadDungeonRequest(InputEntity /*entity*/) {
    MetaContext& meta = _contexts->meta();
    // A level asked for with no success on record, as when the player restarts halfway, counts
    // like a failure, and SetNotCompleted lets the tutorial run again.
    const bool won = meta.hasGameResult() && meta.gameResult().value == GameResult::Success;
    if (_restartTutorialOnLevelFailure && !won) {
        SetNotCompleted();
        _restartTutorialOnLevelFailure = false;
    }
}

void TutorialBrain::OnDestroy() {
    // A tutorial whose scene goes while it runs must not hold back every later one.
    if (_isRunning && _contexts->game().hasCurrentTutorial() &&
        _contexts->game().currentTutorial().value == Engine::Ref<TutorialBrain>(this)) {
        RemoveCurrent();
    }
    // Both entities refer to this brain, so they go with it.
    if (_metaListener.isEnabled()) {
        _metaListener.Destroy();
    }
    if (_inputListener.isEnabled()) {
        _inputListener.Destroy();
    }
}

} // namespace Kelmaro
