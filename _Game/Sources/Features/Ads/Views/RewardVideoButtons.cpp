/*
 * Runs the rewarded-ad offers of the end screen and the revive window. A listener entity in the
 * Meta context tells a button when to appear, a click asks the ad service for an ad, and the
 * answer comes back through OnReward, which hides the button and lets the subclass pay out. The
 * decline button shares only the game state service with them.
 */
#include "_Game/Sources/Features/Ads/Views/RewardVideoButtons.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "_Game/Sources/Features/Ads/Services/AdServices.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

namespace {

// Missing round resources and a missing soft currency entry both count as 0 coins.
int RoundCoins(MetaContext& meta) {
    if (!meta.hasRoundResources()) {
        return 0;
    }
    const auto& values = meta.roundResources().values;
    const auto found = values.find(ResourceType::SoftCurrency);
    return found == values.end() ? 0 : found->second;
}

} // namespace

void ShowButtonGroup(Engine::CanvasGroup& group, bool visible) {
    group.alpha = visible ? 1.0f : 0.0f;
    group.interactable = visible;
    group.blocksRaycasts = visible;
}

void RewardVideoButton::Describe(Engine::Fields& fields) {
    fields.Add("button", button).Required();
    fields.Add("group", group).Required();
}

void RewardVideoButton::Awake() {
    button->onClick.Add(this, &RewardVideoButton::OnClick);
    _listener = _contexts->meta().CreateEntity();
    Listen(_listener);
}

void RewardVideoButton::OnDestroy() {
    // The entity may already be gone when the button is destroyed, and only a live one may be
    // destroyed.
    if (_listener.isEnabled()) {
        _listener.Destroy();
    }
}

void RewardVideoButton::Setup(bool visible) {
    if (group) {
        ShowButtonGroup(*group, visible);
    }
}

void RewardVideoButton::OnClick() {
    // The ad can outlast the button, so the callback holds a reference that it tests instead of a
    // bare this.
    _adService->ShowRewarded(_placement, [self = Engine::Ref<RewardVideoButton>(this)](bool isRewarded) {
        if (self) {
            self->OnReward(isRewarded);
        }
    });
}

// For an ad that rewards and then closes, true pays out and the following false only hides again,
// so the reward is given once.
void RewardVideoButton::OnReward(bool isRewarded) {
    Setup(false);
    if (isRewarded) {
        Reward();
    }
}

EndGameRewardVideoButton::EndGameRewardVideoButton() : RewardVideoButton(AdPlacements::DoubleReward) {}

void EndGameRewardVideoButton::Listen(MetaEntity listener) {
    listener.AddAnyGameResultListener(Engine::Ref<IAnyGameResultListener>(this));
}

void EndGameRewardVideoButton::OnAnyGameResult(MetaEntity /*entity*/, const GameResult& /*value*/) {
    Setup(_adService->IsRewardedAvailable() && RoundCoins(_contexts->meta()) > 0);
}

void EndGameRewardVideoButton::Reward() {
    MetaContext& meta = _contexts->meta();
    const bool hadCoins = meta.hasRoundResources() && meta.roundResources().values.contains(ResourceType::SoftCurrency);
    // An entry of 35 coins becomes 70 and an entry of 0 stays 0; only a missing entry gives the
    // flat 20.
    const int doubled = hadCoins ? 2 * RoundCoins(meta) : 20;
    // The run's other entries go: the end screen banks only the doubled coins.
    meta.ReplaceRoundResources({{ResourceType::SoftCurrency, doubled}});
}

ReviveRewardVideoButton::ReviveRewardVideoButton() : RewardVideoButton(AdPlacements::Revive) {}

void ReviveRewardVideoButton::Listen(MetaEntity listener) {
    listener.AddAnyGameSubStateListener(Engine::Ref<IAnyGameSubStateListener>(this));
}

// Every change shows the button, so one that OnReward hid is visible again at the next offer.
void ReviveRewardVideoButton::OnAnyGameSubState(MetaEntity /*entity*/, const GameSubState& /*current*/,
                                                const GameSubState& /*previous*/) {
    // The window around it opens only for the revive, so it is seen only there.
    Setup(true);
}

void ReviveRewardVideoButton::Reward() {
    GameContext& game = _contexts->game();
    const GameEntity player = game.playerEntity();
    if (!player.isEnabled()) {
        return;
    }
    // The sub state is reset last, when the player is no longer killed and, with a maximum of 120,
    // has health 120.
    player.isKilled(false);
    player.isRevive(true);
    game.CreateEntity().isReviveCounter(true);
    // Replaced rather than written in place, so that every view of the player's health hears of the full bar, not
    // only those that redraw on the revive.
    player.ReplaceHealth(player.maxHealth().value);
    game.CreateEntity().isProgressCombatClockRequest(true);
    _gameStateService->SetSubState(GameSubState::None);
}

void DeclineReviveButton::Describe(Engine::Fields& fields) {
    fields.Add("button", button).Required();
}

void DeclineReviveButton::Awake() {
    button->onClick.Add(this, &DeclineReviveButton::OnClick);
}

void DeclineReviveButton::OnClick() {
    // A second click finds the sub state already None and stops here, so the run is ended once.
    if (_gameStateService->CurrentSubState() != GameSubState::Revive) {
        return;
    }
    _gameStateService->SetSubState(GameSubState::None);
    _gameStateService->SetState(GameState::GameOver);
}

} // namespace Kelmaro
