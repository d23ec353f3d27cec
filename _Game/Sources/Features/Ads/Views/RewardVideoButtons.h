#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameResultListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameSubStateListener.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Engine {
class Button;
class CanvasGroup;
} // namespace Engine

namespace Kelmaro {

class GameStateService;
class IAdService;

/// Shows, hides and locks a button together through its canvas group.
void ShowButtonGroup(Engine::CanvasGroup& group, bool visible);

/// Offers a rewarded ad on the end screen that doubles the coins of the run, when coins were gathered.
class EndGameRewardVideoButton final : public Engine::Behaviour, public IAnyGameResultListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnAnyGameResult(MetaEntity entity, const GameResult& value) override;
    /// What the ad reports: true once the reward is earned, false when it closes.
    void OnReward(bool isRewarded);

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::CanvasGroup> group;

private:
    void Awake() override;
    void OnDestroy() override;
    void Setup(bool visible);
    void OnClick();

    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<IAdService> _adService{this};
};

/// Offers a rewarded ad in the revive window; its reward brings the player back with full health.
class ReviveRewardVideoButton final : public Engine::Behaviour, public IAnyGameSubStateListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnAnyGameSubState(MetaEntity entity, const GameSubState& current, const GameSubState& previous) override;
    /// What the ad reports: true once the reward is earned, false when it closes.
    void OnReward(bool isRewarded);

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::CanvasGroup> group;

private:
    void Awake() override;
    void OnDestroy() override;
    void Setup(bool visible);
    void OnClick();

    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<GameStateService> _gameStateService{this};
    Engine::Injected<IAdService> _adService{this};
};

/// Turns the revive down: the offer closes as a revive would close it, and the run ends. Leaving the offer open would
/// carry it into the next level.
class DeclineReviveButton final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Button> button;

private:
    void Awake() override;
    void OnClick();

    Engine::Injected<GameStateService> _gameStateService{this};
};

} // namespace Kelmaro
