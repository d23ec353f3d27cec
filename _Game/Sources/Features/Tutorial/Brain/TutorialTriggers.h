#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Kelmaro {

class DungeonsFeatureConfig;
class OnboardingService;
class TutorialBrain;

/// Starts the tutorial brain on its own object; the two kinds below decide when.
class TutorialTrigger : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    void Trigger();
    /// The callback runs once, the next time the brain reports that it has stopped.
    void TriggerWithCallback(std::function<void()> callback);
    virtual bool ShouldRestartOnLevelFailure() const { return false; }

    Engine::Ref<TutorialBrain> tutorialBrain;

protected:
    /// True when the game is at that zone and level; false before the first level is known.
    static bool IsAtLevel(Contexts& contexts, int zone, int level);
    void OnDestroy() override;

    MetaEntity _listener;

private:
    void OnTutorialFinished();

    std::function<void()> _completedCallback;
    bool _listensToBrain = false;
};

/// Starts its tutorial when a given level of a given zone begins, and re-arms it when that level is lost.
class LevelTutorialTrigger final : public TutorialTrigger, public IAnyGameStateListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    bool ShouldRestartOnLevelFailure() const override { return true; }
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;

    int zoneNumber = 0;
    int levelNumber = 0;

private:
    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<OnboardingService> _onboardingService{this};
    Engine::Injected<DungeonsFeatureConfig> _dungeonsConfig{this};
};

/// Starts its tutorial when the main menu opens at a given zone and level.
class MenuTutorialTrigger final : public TutorialTrigger, public IAnyGameStateListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;

    int zoneNumber = 0;
    int levelNumber = 0;

private:
    Engine::Injected<Contexts> _contexts{this};
};

} // namespace Kelmaro
