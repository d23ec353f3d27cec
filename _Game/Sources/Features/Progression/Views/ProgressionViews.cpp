/*
 * Drives the stat cards, the sign that a stat can be bought, and the popups for level-ups and
 * rewards. A click on a card is checked and paid for here, then handed to
 * CharacterProgressionService, which changes the shared progression; the widgets read it from the
 * Meta context when they draw. Both popups fill in their content first and then open through
 * DelayedClosePopup, which holds the close button back for a while.
 */
#include "_Game/Sources/Features/Progression/Views/ProgressionViews.h"

#include "Engine/Core/Format.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/Analytics/Services/IAnalyticsService.h"
#include "_Game/Sources/Features/Perks/Config/PerkConfigs.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Progression/Config/CharacterProgressionConfig.h"
#include "_Game/Sources/Features/Progression/Services/CharacterProgressionServices.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Windows/CanvasGroupExtensions.h"

#include <fmt/format.h>

namespace Kelmaro {

namespace {

void DestroyListener(const MetaEntity& listener) {
    // The handle may never have been given an entity, or the entity may already be gone, so only a
    // live one is destroyed.
    if (listener.isEnabled()) {
        listener.Destroy();
    }
}

std::string_view HeadlineOf(BoostType type) {
    switch (type) {
    case BoostType::HealthBoost:
        return "Bonus to Health!";
    case BoostType::EnemyHealthDecrease:
        return "Enemies' Health Reduced!";
    case BoostType::GoldBoost:
        return "Bonus to Earnings!";
    case BoostType::AttackBoost:
        return "Bonus to Attack!";
    case BoostType::FreeReroll:
        return "+1 Free Reroll!";
    }
    // Reached only by a value outside the listed kinds. The views returned above point to string
    // literals, so they stay valid after the call.
    return "";
}

} // namespace

std::string_view StatName(StatType type) {
    switch (type) {
    case StatType::Attack:
        return "Attack";
    case StatType::Defence:
        return "Defence";
    case StatType::Health:
        return "Health";
    }
    return "";
}

void StatButtonWidget::Describe(Engine::Fields& fields) {
    fields.Add("statType", statType);
    fields.Add("button", button);
    fields.Add("background", background);
    fields.Add("canAffordVFX", canAffordVFX);
    fields.Add("onBuyVFX", onBuyVFX);
    fields.Add("levelText", levelText);
    fields.Add("priceText", priceText);
    fields.Add("priceIcon", priceIcon);
    fields.Add("valueText", valueText);
    fields.Add("canAffordColor", canAffordColor);
    fields.Add("notAffordColor", notAffordColor);
    fields.Add("maxColor", maxColor);
}

void StatButtonWidget::Init() {
    // The button has to be assigned, as it is used here without a test; the other parts of the
    // card are optional and are tested before use.
    button->onClick.Add(this, &StatButtonWidget::OnClick);
    UpdateState();
}

void StatButtonWidget::OnDestroy() {
    if (button) {
        button->onClick.Remove(this, &StatButtonWidget::OnClick);
    }
}

int StatButtonWidget::GetLevel() const {
    MetaContext& meta = _contexts->meta();
    // Before any progress is loaded the card counts as level 0.
    if (!meta.hasCharacterProgression()) {
        return 0;
    }
    return CharacterStatService::StatLevelIn(meta.characterProgression(), statType);
}

void StatButtonWidget::UpdateState() {
    // The window above is made ready first and refreshes at once; this button draws itself when its own turn comes.
    if (!_statService || !_progressionService || !_resourceService) {
        return;
    }
    const int maxLevel = _progressionService->GetMaxStatLevel();
    const int level = GetLevel();
    const bool open = level < maxLevel;
    button->interactable = _statService->CanUpgradeStat(statType);
    // An open card promises what the stat will give after the next purchase, a full one what it
    // gives now. With a share of 14 per level, level 2 shows +42, and at a cap of 5 the text is 70
    // without the plus sign.
    if (valueText) {
        valueText->text(open ? fmt::format("+{}", _statService->GetStatBonusValue(statType, level + 1))
                             : fmt::format("{}", _statService->GetStatBonusValue(statType, level)));
    }
    if (background) {
        background->color = open ? Engine::Color{1, 1, 1, 1} : maxColor;
    }
    const int price = _statService->GetStatPrice();
    const bool affordable = _resourceService->HasAmount(ResourceType::SoftCurrency, price);
    if (priceIcon) {
        priceIcon->gameObject()->SetActive(open);
    }
    if (priceText) {
        priceText->text(open ? fmt::format("{}", price) : std::string("MAX"));
        priceText->color = affordable ? canAffordColor : notAffordColor;
    }
    if (canAffordVFX) {
        // Money alone is not enough: a full stat has nothing left to buy, so the effect stays off.
        canAffordVFX->SetActive(affordable && open);
    }
    if (levelText) {
        levelText->text(fmt::format("Lvl. {}", level));
    }
}

// The order of the two tests matters: a full stat ends the condition before TryPurchase is called,
// so no currency is spent on it. UpgradeStat takes no payment itself and therefore runs only after
// the purchase has succeeded.
void StatButtonWidget::OnClick() {
    // A click that reaches a card already at the cap, such as a second one in the frame that filled it, buys nothing.
    if (!_statService->CanUpgradeStat(statType) ||
        !_resourceService->TryPurchase(ResourceType::SoftCurrency, _statService->GetStatPrice())) {
        return;
    }
    _progressionService->UpgradeStat(statType);
    if (onBuyVFX) {
        onBuyVFX->Play();
    }
    SendAnalyticEvent();
}

void StatButtonWidget::SendAnalyticEvent() {
    const std::string name(StatName(statType));
    const int level = GetLevel();
    const AnalyticsValues values{
        {"StatName", name},
        {"StatLevel", level},
        {"CurrentStatValue: +", fmt::format("{}", _statService->GetStatBonusValue(statType, level))}};
    _analyticsService->OnFeatureUnlocked(fmt::format("Player {} upgraded to level {}", name, level), name, values);
}

void BuyStatIndicatorWidget::Describe(Engine::Fields& fields) {
    fields.Add("icon", icon);
}

void BuyStatIndicatorWidget::Init() {
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyStoredResourcesListener(Engine::Ref<IAnyStoredResourcesListener>(this));
    MetaContext& meta = _contexts->meta();
    // The handler is called once by hand, so the icon is right from the start and need not wait
    // for the first change of resources. Without stored resources an empty map stands in, which
    // counts as owning nothing.
    OnAnyStoredResources(MetaEntity(),
                         meta.hasStoredResources() ? meta.storedResources().values : std::map<ResourceType, int>{});
}

void BuyStatIndicatorWidget::OnAnyStoredResources(MetaEntity /*entity*/, const std::map<ResourceType, int>& values) {
    MetaContext& meta = _contexts->meta();
    const int level = meta.hasCharacterProgression() ? meta.characterProgression().characterLevel : 0;
    const auto found = values.find(ResourceType::SoftCurrency);
    const int owned = found == values.end() ? 0 : found->second;
    if (icon) {
        // This is the same formula as CharacterStatService::GetStatPrice, so both have to change
        // together. The cap needs no test here: with a cap above 0, filling the last stat starts a
        // new character level, which leaves stats open to buy again.
        icon->SetActive(owned >= _config->basicStatLevelPrice * (level + 1));
    }
}

void BuyStatIndicatorWidget::OnDestroy() {
    DestroyListener(_listener);
}

void DelayedClosePopup::Describe(Engine::Fields& fields) {
    fields.Add("delayActivationTime", delayActivationTime);
    fields.Add("closeButton", closeButton);
    fields.Add("canvasGroup", canvasGroup);
}

void DelayedClosePopup::Init() {
    SetState(false);
    closeButton->onClick.Add(this, &DelayedClosePopup::Close);
}

void DelayedClosePopup::SetState(bool visible) {
    Common::CanvasGroupExtensions::SetActive(canvasGroup, visible);
}

bool DelayedClosePopup::IsVisible() const {
    // Visibility has no field of its own; it is read back from the canvas group that SetState
    // switches.
    return canvasGroup->interactable;
}

void DelayedClosePopup::Close() {
    SetState(false);
}

void DelayedClosePopup::ShowWithDelayedClose() {
    SetState(true);
    closeButton->interactable = false;
    // A popup opened again must not inherit the earlier wait. With a delay of 2 seconds and a
    // second opening after 1.5, the old routine would unlock the button after only half a second.
    if (_activation) {
        _activation.Stop();
    }
    _activation = Engine::StartRoutine(*this, ActivateCloseLater());
}

Engine::Task<> DelayedClosePopup::ActivateCloseLater() {
    co_await Engine::Seconds(delayActivationTime);
    closeButton->interactable = true;
}

void LevelUpPopupWidget::Describe(Engine::Fields& fields) {
    DelayedClosePopup::Describe(fields);
    fields.Add("levelText", levelText);
}

void LevelUpPopupWidget::Open() {
    MetaContext& meta = _contexts->meta();
    const int level = meta.hasCharacterProgression() ? meta.characterProgression().characterLevel : 0;
    if (levelText) {
        // Levels are stored from 0 but shown from 1, so stored level 1 reads as 2.
        levelText->text(fmt::format("{}", level + 1));
    }
    ShowWithDelayedClose();
}

void RewardPopupWidget::Describe(Engine::Fields& fields) {
    DelayedClosePopup::Describe(fields);
    fields.Add("perkReward", perkReward);
    fields.Add("perkRewardText", perkRewardText);
    fields.Add("perkRewardLabel", perkRewardLabel);
    fields.Add("perkIcon", perkIcon);
}

void RewardPopupWidget::Open(const Engine::Ref<UpgradeLevel>& perk) {
    _perk = perk;
    // The content is filled in before the popup becomes visible, so the previous perk does not
    // show.
    Setup();
    ShowWithDelayedClose();
}

void RewardPopupWidget::Setup() {
    // This test also covers SetupReward, which uses the perk and its type configuration without
    // asking again. When either is absent, the texts and the icon stay as they were.
    if (!_perk || !_perk->typeConfig) {
        return;
    }
    if (perkRewardLabel) {
        perkRewardLabel->text(HeadlineOf(_perk->typeConfig->type));
    }
    SetupReward();
}

void RewardPopupWidget::SetupReward() {
    if (perkReward) {
        perkReward->SetActive(true);
    }
    if (perkIcon) {
        perkIcon->sprite = _perk->typeConfig->iconUnlocked;
    }
    if (perkRewardText) {
        // The perk's type supplies the format and the perk itself the number, so perks of one kind
        // share their wording.
        perkRewardText->text(Engine::Format(_perk->typeConfig->valueFormat, _perk->boostValue));
    }
}

} // namespace Kelmaro
