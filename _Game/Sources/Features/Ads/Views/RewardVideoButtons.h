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

/// A button that offers a rewarded ad of one placement, shown and hidden through its canvas group; the subclass says
/// when it is offered and what the reward does.
class RewardVideoButton : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;
    /// What the ad reports: true once the reward is earned, false when it closes.
    void OnReward(bool isRewarded);

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::CanvasGroup> group;

protected:
    explicit RewardVideoButton(const char* placement) : _placement(placement) {}

    /// Adds the subclass's listener to the Meta entity that the button keeps for as long as it lives.
    virtual void Listen(MetaEntity listener) = 0;
    /// What an earned reward does.
    virtual void Reward() = 0;
    void Setup(bool visible);

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<IAdService> _adService{this};

private:
    void Awake() override;
    void OnDestroy() override;
    void OnClick();

    const char* _placement;
    MetaEntity _listener;
};

/// Offers a rewarded ad on the end screen that doubles the coins of the run, when coins were gathered.
class EndGameRewardVideoButton final : public RewardVideoButton, public IAnyGameResultListener {
public:
    EndGameRewardVideoButton();
    void OnAnyGameResult(MetaEntity entity, const GameResult& value) override;

private:
    void Listen(MetaEntity listener) override;
    void Reward() override;
};

/// Offers a rewarded ad in the revive window; its reward brings the player back with full health.
class ReviveRewardVideoButton final : public RewardVideoButton, public IAnyGameSubStateListener {
public:
    ReviveRewardVideoButton();
    void OnAnyGameSubState(MetaEntity entity, const GameSubState& current, const GameSubState& previous) override;

private:
    void Listen(MetaEntity listener) override;
    void Reward() override;

    Engine::Injected<GameStateService> _gameStateService{this};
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
