/*
 * Sells the flat upgrades and shows their effect in the menu. A button's Click pays through the
 * resource service and then replaces the level component in the Meta context; the labels listen
 * for those components and work their figures out again. The base button holds the shared flow,
 * while its health and damage versions supply the price, the limit and the raise. Each view reacts
 * through listener entities that it gives up in OnDestroy, and its figures wait until
 * ProgressLoaded holds.
 */
#include "_Game/Sources/Features/Upgrades/Views/SimpleUpgradeViews.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/GameState/Views/ViewListeners.h"
#include "_Game/Sources/Features/Perks/Components/PerkComponents.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"
#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"
#include "_Game/Sources/Features/Upgrades/Services/SimpleUpgradesService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Kelmaro {
namespace {

constexpr Engine::Color Affordable{1, 1, 1, 1};
constexpr Engine::Color TooDear{1, 0, 0, 1};

// A currency that was never stored has no entry and counts as 0.
int StoredSoftCurrency(const std::map<ResourceType, int>& stored) {
    const auto found = stored.find(ResourceType::SoftCurrency);
    return found == stored.end() ? 0 : found->second;
}

/// The menu's figures read the progress, the perk levels and the flat levels, all loaded before the first frame.
bool ProgressLoaded(MetaContext& meta) {
    return meta.hasCharacterProgression() && meta.hasSimpleUpgradeMaxHealth() && meta.hasSimpleUpgradeBaseDamage();
}

} // namespace

void SimpleUpgradeButton::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("priceLabel", priceLabel).Required().Tooltip("The next level's price, or \"MAX\".");
    fields.Add("priceIcon", priceIcon).Required().Tooltip("Shown while there is a level to buy.");
}

// Refresh comes last because it uses the button found above. If the data is not loaded yet it does
// nothing, and the listener or the window's opening brings the next try.
void SimpleUpgradeButton::Init() {
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyStoredResourcesListener(Engine::Ref<IAnyStoredResourcesListener>(this));
    _button = RequireComponent<Engine::Button>();
    _window = Common::GUI::Window::Around(*this);
    _window->Opened().Add(this, &SimpleUpgradeButton::OnWindowOpened);
    _button->onClick.Add(this, &SimpleUpgradeButton::Click);
    Refresh();
}

void SimpleUpgradeButton::OnDestroy() {
    DestroyListener(_listener);
    // The window may outlive this button, so its handler is taken off to keep it from calling a
    // destroyed object.
    if (_window) {
        _window->Opened().Remove(this, &SimpleUpgradeButton::OnWindowOpened);
    }
}

void SimpleUpgradeButton::OnWindowOpened(Common::GUI::Window& /*window*/) {
    Refresh();
}

// The passed amounts are not used; Refresh asks the services, so this and the window's opening
// share one path.
void SimpleUpgradeButton::OnAnyStoredResources(MetaEntity /*entity*/, const std::map<ResourceType, int>& /*values*/) {
    Refresh();
}

bool SimpleUpgradeButton::CanRead() const {
    MetaContext& meta = _contexts->meta();
    return ProgressLoaded(meta) && meta.hasStoredResources();
}

void SimpleUpgradeButton::Click() {
    if (!CanRead()) {
        return;
    }
    // A full table asks for nothing; its button is not interactable anyway.
    if (!IsMaxed() && _resourceService->TryPurchase(ResourceType::SoftCurrency, NextPrice())) {
        RaiseLevel();
    }
    // Needed after the raise: a refresh set off by the payment alone would still read the old
    // level and its price.
    Refresh();
}

void SimpleUpgradeButton::Refresh() {
    if (!CanRead()) {
        return;
    }
    // Maxed and price are read together, since the price of 0 for a full table must not appear as
    // a figure; the label says "MAX" instead.
    const bool maxed = IsMaxed();
    const int price = NextPrice();
    _button->interactable = !maxed;
    priceLabel->text(maxed ? std::string("MAX") : std::to_string(price));
    priceIcon->enabled(!maxed);
    // The coin also leaves the button's row, so that "MAX" stands in the middle.
    priceIcon->gameObject()->SetActive(!maxed);
    priceLabel->color = _resourceService->HasAmount(ResourceType::SoftCurrency, price) ? Affordable : TooDear;
}

int SimpleUpgradeHealthButton::NextPrice() const {
    return _upgradesService->GetHealthPrice();
}

bool SimpleUpgradeHealthButton::IsMaxed() const {
    return _upgradesService->IsHealthMaxed();
}

// The level goes through Replace and is not edited in place, so that listeners such as
// PlayerMaxHealthLabel hear of it.
void SimpleUpgradeHealthButton::RaiseLevel() {
    MetaContext& meta = _contexts->meta();
    meta.ReplaceSimpleUpgradeMaxHealth(meta.simpleUpgradeMaxHealth().level + 1);
}

int SimpleUpgradeDamageButton::NextPrice() const {
    return _upgradesService->GetDamagePrice();
}

bool SimpleUpgradeDamageButton::IsMaxed() const {
    return _upgradesService->IsDamageMaxed();
}

void SimpleUpgradeDamageButton::RaiseLevel() {
    MetaContext& meta = _contexts->meta();
    meta.ReplaceSimpleUpgradeBaseDamage(meta.simpleUpgradeBaseDamage().level + 1);
}

void PlayerMaxHealthLabel::Init() {
    _text = RequireComponent<Engine::Text>();
    _stateListener = _contexts->meta().CreateEntity();
    _stateListener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
    MetaContext& meta = _contexts->meta();
    // The menu may have been entered before the listener existed, and that change would not be
    // reported again, so the current state is checked once by hand.
    if (meta.hasGameState() && meta.gameState().current == GameState::MainMenu) {
        EnterMainMenu();
    }
}

void PlayerMaxHealthLabel::OnDestroy() {
    DestroyListener(_stateListener);
    DestroyListener(_upgradeListener);
}

void PlayerMaxHealthLabel::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                          const GameState& /*previous*/) {
    if (current == GameState::MainMenu) {
        EnterMainMenu();
    }
}

void PlayerMaxHealthLabel::EnterMainMenu() {
    // The menu is entered many times but the registration is needed once; a second entity would
    // refresh the label twice for each change. It stays in place when the menu is left.
    if (!_upgradeListener.isEnabled()) {
        _upgradeListener = _contexts->meta().CreateEntity();
        _upgradeListener.AddAnySimpleUpgradeMaxHealthListener(Engine::Ref<IAnySimpleUpgradeMaxHealthListener>(this));
        _upgradeListener.AddAnyHealthBoostLevelListener(Engine::Ref<IAnyHealthBoostLevelListener>(this));
    }
    Refresh();
}

void PlayerMaxHealthLabel::OnAnySimpleUpgradeMaxHealth(MetaEntity /*entity*/, int /*level*/) {
    Refresh();
}

void PlayerMaxHealthLabel::OnAnyHealthBoostLevel(MetaEntity /*entity*/, int /*value*/) {
    Refresh();
}

void PlayerMaxHealthLabel::Refresh() {
    if (!ProgressLoaded(_contexts->meta())) {
        return;
    }
    const int maxHP = _playerConfig->baseStats.maxHP;
    // The perk is a share of the base health alone and leaves out the flat bonus. With a base of
    // 100, a bonus of 20 and a perk of 0.125, the share of 12.5 rounds up to 13 and the label
    // shows 133.
    const float boost = _perksService->GetCurrentUpgradeValue(BoostType::HealthBoost) * static_cast<float>(maxHP);
    _text->text(std::to_string(maxHP + _upgradesService->GetHealthBonus() + static_cast<int>(std::ceil(boost))));
}

void SimpleBaseDamageUpgradeLabel::Init() {
    _text = RequireComponent<Engine::Text>();
    MetaContext& meta = _contexts->meta();
    _damageListener = meta.CreateEntity();
    _damageListener.AddAnySimpleUpgradeBaseDamageListener(Engine::Ref<IAnySimpleUpgradeBaseDamageListener>(this));
    _boostListener = meta.CreateEntity();
    _boostListener.AddAnyAttackBoostLevelListener(Engine::Ref<IAnyAttackBoostLevelListener>(this));
    // Shows a level that is already there; otherwise the first report from either listener fills
    // the label.
    if (meta.hasSimpleUpgradeBaseDamage()) {
        Refresh();
    }
}

void SimpleBaseDamageUpgradeLabel::OnDestroy() {
    DestroyListener(_damageListener);
    DestroyListener(_boostListener);
}

void SimpleBaseDamageUpgradeLabel::OnAnySimpleUpgradeBaseDamage(MetaEntity /*entity*/, int /*level*/) {
    Refresh();
}

void SimpleBaseDamageUpgradeLabel::OnAnyAttackBoostLevel(MetaEntity /*entity*/, int /*value*/) {
    Refresh();
}

void SimpleBaseDamageUpgradeLabel::Refresh() {
    if (!ProgressLoaded(_contexts->meta())) {
        return;
    }
    // Unlike the health figure, the perk here multiplies the base and the flat bonus together. A
    // base of 10, a bonus of 5 and a perk of 0.25 give 1.25 times 15, or 18.75, shown as 19. A
    // negative result is shown as 0.
    const float boost = _perksService->GetCurrentUpgradeValue(BoostType::AttackBoost) + 1.0f;
    const auto damage = static_cast<float>(_playerConfig->baseStats.damage + _upgradesService->GetDamageBonus());
    _text->text(std::to_string(std::max(0, static_cast<int>(std::ceil(boost * damage)))));
}

void UpgradeTabNotification::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("simpleUpgrades", simpleUpgrades).Tooltip("The tab of the flat upgrades; the mark shows only there.");
    fields.Add("mark", mark).Required();
}

void UpgradeTabNotification::Init() {
    MetaContext& meta = _contexts->meta();
    _listener = meta.CreateEntity();
    _listener.AddAnyStoredResourcesListener(Engine::Ref<IAnyStoredResourcesListener>(this));
    // The mark starts hidden, so it does not show before the first evaluation; amounts already
    // stored are evaluated at once.
    mark->SetActive(false);
    if (meta.hasStoredResources()) {
        Evaluate(meta.storedResources().values);
    }
}

void UpgradeTabNotification::OnDestroy() {
    DestroyListener(_listener);
}

void UpgradeTabNotification::OnAnyStoredResources(MetaEntity /*entity*/, const std::map<ResourceType, int>& values) {
    Evaluate(values);
}

// Without the tab set or the progress loaded, the mark keeps its last state.
void UpgradeTabNotification::Evaluate(const std::map<ResourceType, int>& stored) {
    if (!simpleUpgrades || !ProgressLoaded(_contexts->meta())) {
        return;
    }
    // Stands in for the price of a full table, whose reported 0 would otherwise always light the
    // mark. With health maxed, damage at 150 and 200 in store, the smaller price is 150 and the
    // mark shows; with 100 in store it does not.
    constexpr int Unreachable = std::numeric_limits<int>::max();
    const int health = _upgradesService->IsHealthMaxed() ? Unreachable : _upgradesService->GetHealthPrice();
    const int damage = _upgradesService->IsDamageMaxed() ? Unreachable : _upgradesService->GetDamagePrice();
    mark->SetActive(StoredSoftCurrency(stored) >= std::min(health, damage));
}

} // namespace Kelmaro
