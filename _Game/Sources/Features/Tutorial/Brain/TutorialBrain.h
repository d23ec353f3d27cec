#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameResultListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyLoadDungeonRequestListener.h"
#include "_Game/Sources/Generated/Input/InputEntity.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <string>
#include <vector>

class Contexts;

namespace Kelmaro {

namespace Common {
class IStorageService;
}

class TutorialAction;
class TutorialTrigger;

/// Runs one tutorial of the scene: its steps one after another, each deciding itself when it is done, and remembers
/// in the settings store that it has been finished.
class TutorialBrain final : public Engine::Behaviour,
                            public IAnyGameStateListener,
                            public IAnyGameResultListener,
                            public IAnyLoadDungeonRequestListener {
public:
    /// The kind of input a tutorial step is written for.
    enum class TutorialInputTarget {
        All = 0,
        TouchScreen = 1,
        Gamepad = 2,
        TVOS = 3,
        Mouse = 4,
    };

    /// The prefix of the settings key under which a finished tutorial is remembered.
    static constexpr std::string_view KeyPrefix = "kel.tutorial_";
    static std::string StorageKey(std::string_view uniqueKey);

    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void BeginTutorial(Engine::Ref<TutorialTrigger> trigger);
    /// Starts at once, without asking whether it may.
    void ProcessRunTutorial(Engine::Ref<TutorialTrigger> trigger);
    /// Ends the running step and begins the next one that is meant for the input in use, or ends the tutorial.
    void NextAction();
    void EndTutorial();
    /// Stops a running tutorial without remembering it, so that it starts again at its next trigger.
    void Cancel();

    bool IsCompleted() const;
    void SetCompleted();
    void SetNotCompleted();
    bool ShouldCancelOnNewGameState(GameState state) const;

    TutorialInputTarget InputTarget() const { return _inputTarget; }
    bool IsRunning() const { return _isRunning; }
    int ActionID() const { return _currentAction; }
    int ActionCount() const { return static_cast<int>(_actions.size()); }
    void SelectTutorialTarget() { _inputTarget = TutorialInputTarget::Mouse; }
    /// Whether a failed level stores the tutorial as not finished again.
    bool RestartsOnLevelFailure() const { return _restartTutorialOnLevelFailure; }

    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyGameResult(MetaEntity entity, const GameResult& value) override;
    void OnAnyLoadDungeonRequest(InputEntity entity) override;

    /// Raised whenever the tutorial stops, refuses to start, ends or is cancelled.
    Engine::Event<> onFinished{10};
    std::string uniqueKey = "change_me";
    Engine::Ref<Engine::Transform> stepsRoot;
    Engine::Ref<Engine::Transform> uiRoot;
    bool multiGameStateTutorial = false;
    std::vector<GameState> doNotCancelOnStates;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    /// Collects the steps once, before anything can run them.
    void CollectActions();
    void SetRootsActive(bool active);
    void RemoveCurrent();
    void RequestSave();

    std::vector<Engine::Ref<TutorialAction>> _actions;
    bool _actionsCollected = false;
    int _currentAction = -1;
    bool _isRunning = false;
    TutorialInputTarget _inputTarget = TutorialInputTarget::All;
    Engine::Ref<TutorialTrigger> _trigger;
    bool _restartTutorialOnLevelFailure = false;
    MetaEntity _metaListener;
    InputEntity _inputListener;
    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<Common::IStorageService> _storage{this};
};

using TutorialInputTarget = TutorialBrain::TutorialInputTarget;

} // namespace Kelmaro
