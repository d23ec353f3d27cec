#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/Progression/Services/StatType.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyStoredResourcesListener.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
} // namespace Engine

namespace Kelmaro {

class CharacterProgressionConfig;
class CharacterProgressionService;
class CharacterStatService;
class IAnalyticsService;
class ResourceService;
class UpgradeLevel;

/// The name of a stat as players and analytics read it.
std::string_view StatName(StatType type);

/// Buys the next level of one stat for soft currency and shows its level, its next gain and its price.
class StatButtonWidget final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    int GetLevel() const;
    void UpdateState();
    void OnClick();

    StatType statType = StatType::Attack;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::GameObject> canAffordVFX;
    Engine::Ref<Engine::ParticleSystem> onBuyVFX;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Image> priceIcon;
    Engine::Ref<Engine::Text> valueText;
    Engine::Color canAffordColor{1, 1, 1, 1};
    Engine::Color notAffordColor{1, 0.3f, 0.3f, 1};
    Engine::Color maxColor{0.6f, 0.6f, 0.6f, 1};

private:
    void OnDestroy() override;
    void SendAnalyticEvent();

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<CharacterProgressionService> _progressionService{this};
    Engine::Injected<CharacterStatService> _statService{this};
    Engine::Injected<ResourceService> _resourceService{this};
    Engine::Injected<IAnalyticsService> _analyticsService{this};
};

/// Lights its icon while the player can pay for the next stat level.
class BuyStatIndicatorWidget final : public Engine::Behaviour, public IAnyStoredResourcesListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyStoredResources(MetaEntity entity, const std::map<ResourceType, int>& values) override;

    Engine::Ref<Engine::GameObject> icon;

private:
    void OnDestroy() override;

    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<CharacterProgressionConfig> _config{this};
};

/// A popup over the upgrade screen whose close button wakes only after a short delay, so a hurried tap cannot skip it.
class DelayedClosePopup : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetState(bool visible);
    bool IsVisible() const;
    void Close();

    /// Seconds of scaled game time before the close button answers.
    float delayActivationTime = 2;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

protected:
    void ShowWithDelayedClose();

    Engine::Injected<Contexts> _contexts{this};

private:
    Engine::Task<> ActivateCloseLater();

    Engine::Routine _activation;
};

/// Announces the character level just reached.
class LevelUpPopupWidget final : public DelayedClosePopup {
public:
    void Describe(Engine::Fields& fields) override;
    void Open();

    Engine::Ref<Engine::Text> levelText;
};

/// Announces a granted perk: its headline, icon and amount.
class RewardPopupWidget final : public DelayedClosePopup {
public:
    void Describe(Engine::Fields& fields) override;
    void Open(const Engine::Ref<UpgradeLevel>& perk);
    void Setup();
    void SetupReward();

    Engine::Ref<Engine::GameObject> perkReward;
    Engine::Ref<Engine::Text> perkRewardText;
    Engine::Ref<Engine::Text> perkRewardLabel;
    Engine::Ref<Engine::Image> perkIcon;

private:
    Engine::Ref<UpgradeLevel> _perk;
};

} // namespace Kelmaro
