#pragma once

#include "_Game/Sources/Features/Tutorial/Actions/TutorialAction.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameResultListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGrabbedRemovedListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyLoadDungeonRequestListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Input/InputEntity.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Engine {
class Button;
}

namespace Kelmaro {

namespace Common::GUI {
class Window;
}

/// Waits for a click on the registered object's button.
class WaitForButtonClickedTutorialAction final : public TargetTutorialAction {
public:
    void OnBegin() override;
    void OnEnd() override;

private:
    void OnClicked();

    Engine::Ref<Engine::Button> _button;
};

/// Waits for the registered object's window to open.
class WaitForWindowOpenedTutorialAction final : public TargetTutorialAction {
public:
    void OnBegin() override;
    void OnEnd() override;

private:
    void OnOpened(Common::GUI::Window& window);

    Engine::Ref<Common::GUI::Window> _window;
};

/// Waits for a whole tap, a press and a release, that comes while no tutorial text is still typing.
class WaitForClickTutorialAction final : public TutorialAction {
public:
    void OnBegin() override;

private:
    void Update() override;

    bool _pressed = false;
    bool _released = false;
    Engine::Injected<Contexts> _contexts{this};
};

/// Waits for the pointer to go down or up.
class WaitForTouchTutorialAction final : public TutorialAction {
public:
    void OnBegin() override;

private:
    void Update() override;
};

/// Waits for any change of the game state.
class WaitForGameStateChangeTutorialAction final : public TutorialAction, public IAnyGameStateListener {
public:
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;

private:
    void OnDestroy() override;

    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
};

/// Waits for the game to enter one state.
class WaitForSpecificGameStateChangeTutorialAction final : public TutorialAction, public IAnyGameStateListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;

    GameState state = GameState::None;

private:
    void OnDestroy() override;

    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
};

/// Waits for a level to be won.
class WaitForSuccessTutorialAction final : public TutorialAction, public IAnyGameResultListener {
public:
    void Init() override;
    void OnAnyGameResult(MetaEntity entity, const GameResult& value) override;

private:
    void OnDestroy() override;

    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
};

/// Waits for a level to be asked for.
class WaitForLevelLoadingTutorialAction final : public TutorialAction, public IAnyLoadDungeonRequestListener {
public:
    void Init() override;
    void OnAnyLoadDungeonRequest(InputEntity entity) override;

private:
    void OnDestroy() override;

    InputEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
};

/// Waits for a shuriken to leave the sling.
class WaitForShurikenFiredTutorialAction final : public TutorialAction, public IAnyGrabbedRemovedListener {
public:
    void Init() override;
    void OnBegin() override;
    void OnAnyGrabbedRemoved(GameEntity entity) override;

private:
    void OnDestroy() override;
    /// The Game context is reset on every return to the menu, and its listeners with it.
    void Listen();

    GameEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
};

/// Waits a number of seconds of real time.
class WaitTutorialAction final : public TutorialAction {
public:
    void Describe(Engine::Fields& fields) override;
    void OnBegin() override;
    void OnEnd() override;
    void OnCancel() override;

    float time = 1;
    /// Whether the player may play while the step waits.
    bool allowGameplay = false;

private:
    Engine::Task<> WaitThenHandOver(int wait);

    /// Tells a wait that has expired whether it is still the step's present one.
    int _wait = 0;
};

} // namespace Kelmaro
