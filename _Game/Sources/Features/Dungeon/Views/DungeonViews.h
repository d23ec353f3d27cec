#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Tweens/Tween.h"
#include "_Game/Sources/Features/GameState/Views/ViewListeners.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCombatClockListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCurrentDungeonListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCurrentStageListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <string>
#include <vector>

class Contexts;

namespace Kelmaro::Common {
class LocalizationService;
}

namespace Engine {
class Image;
class Slider;
class SpriteRenderer;
class Text;
} // namespace Engine

namespace Kelmaro {

class IDungeonProgress;

/// The run's scrolling backdrop: it scrolls while the character runs and goes back to its start after.
class BackgroundView final : public Engine::Behaviour, public IAnyGameStateListener, public IAnyCombatClockListener {
public:
    /// Real seconds between the end of a run and the backdrop's return to its start.
    static constexpr float RewindDelay = 2;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyCombatClock(GameEntity entity, const CombatClockState& current,
                          const CombatClockState& previous) override;

    std::vector<Engine::Ref<Engine::Transform>> _backgrounds;
    float MoveDuration = 10;

private:
    void Awake() override;
    void OnDestroy() override;
    Engine::Task<> StopRunning();

    Engine::Sequence _sequence;
    ClockListener _clock;
    MetaEntity _stateListener;
    Engine::Injected<Contexts> _contexts{this};
};

/// Flashes a warning when the wave after the one beginning holds a boss.
class BossWaveDisplayWidget final : public Engine::Behaviour,
                                    public IAnyGameStateListener,
                                    public IAnyCombatClockListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyCombatClock(GameEntity entity, const CombatClockState& current,
                          const CombatClockState& previous) override;

    Engine::Ref<Engine::GameObject> VFXObject;
    float DisplayTime = 1;

private:
    void OnDestroy() override;
    Engine::Task<> Display();

    ClockListener _clock;
    MetaEntity _stateListener;
    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<IDungeonProgress> _dungeonService{this};
};

/// The menu's chapter label: its own text is the format, with {0} the chapter that plays next.
class CurrentDungeonLabel final : public Engine::Behaviour, public IAnyGameStateListener {
public:
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;

private:
    void Start() override;
    void OnDestroy() override;
    void Show();
    void OnLanguageChange();

    Engine::Ref<Engine::Text> _label;
    std::string _format;
    bool _isShown = false;
    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<IDungeonProgress> _dungeonService{this};
    /// Empty when the scene has no localization; else its one service.
    Engine::InjectedList<Kelmaro::Common::LocalizationService> _localization{this};
};

/// Shows the backdrop of the dungeon being played on its own sprite renderer.
class DungeonBackgroundSpriteSync final : public Engine::Behaviour, public IAnyCurrentDungeonListener {
public:
    void Init() override;
    void OnAnyCurrentDungeon(MetaEntity entity, int number, const Engine::Ref<DungeonConfig>& config) override;

private:
    void OnDestroy() override;

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
};

/// Shows its object once enough levels are completed, or, with `disable`, hides it then.
class EnableOnLevelCompleted final : public Engine::Behaviour, public IAnyGameStateListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;

    int level = 0;
    bool disable = false;

private:
    void Start() override;
    void OnDestroy() override;
    void Check();

    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
    /// Empty in a scene that has no levels to count; the switch then keeps to its plain state.
    Engine::InjectedList<IDungeonProgress> _dungeonService{this};
};

/// The summary of a lost level: the chapter, and how many of its stages were cleared.
class FailureEndScreenWidget final : public Engine::Behaviour, public IAnyGameStateListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;

    Engine::Ref<Engine::Image> progressBar;
    Engine::Ref<Engine::Text> waveCounter;
    Engine::Ref<Engine::Text> chapterText;

private:
    void OnDestroy() override;

    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
};

/// A label shown while the character is on the way, and hidden for the sling phase and the item pick.
class JourneyInProgressLabel final : public Engine::Behaviour,
                                     public IAnyGameStateListener,
                                     public IAnyCombatClockListener {
public:
    /// Seconds of game time that the label stays once the player's turn at the board begins.
    static constexpr float HideDelay = 0.5f;

    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyCombatClock(GameEntity entity, const CombatClockState& current,
                          const CombatClockState& previous) override;

private:
    void OnDestroy() override;
    void Apply(CombatClockState state);
    Engine::Task<> HideLater();

    ClockListener _clock;
    MetaEntity _stateListener;
    Engine::Injected<Contexts> _contexts{this};
};

/// The number of the stage being played, counted from `offset`.
class StageLabel final : public Engine::Behaviour, public IAnyCurrentStageListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyCurrentStage(MetaEntity entity, int number, const Engine::Ref<DungeonStageConfig>& config) override;

    int offset = 1;

private:
    void OnDestroy() override;

    Engine::Ref<Engine::Text> _label;
    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
};

/// The stage counter of the run's display: the stage now and next, and how far through its waves the run is.
class WaveDisplayWidget final : public Engine::Behaviour, public IAnyGameStateListener, public IAnyCombatClockListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyCombatClock(GameEntity entity, const CombatClockState& current,
                          const CombatClockState& previous) override;
    void Refresh();

    Engine::Ref<Engine::Text> stageDescription;
    Engine::Ref<Engine::Text> currentStage;
    Engine::Ref<Engine::Text> nextStage;
    Engine::Ref<Engine::Slider> progress;

private:
    void OnDestroy() override;

    ClockListener _clock;
    MetaEntity _stateListener;
    Engine::Injected<Contexts> _contexts{this};
};

} // namespace Kelmaro
