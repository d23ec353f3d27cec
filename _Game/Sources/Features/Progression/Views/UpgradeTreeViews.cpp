/*
 * Drives the permanent upgrade screen: it places two perk icons for the current character level,
 * shows stat progress, opens a details popup at a tapped icon and reacts to level-ups, perks and
 * resource changes. The window takes icons from a pool, gives each its perk through Init and then
 * sets the tap callback that leads back to OnIconTapped. Events arrive through listener entities
 * in the meta context, which the listening views create in Init and release through
 * DestroyListener. Most handlers ignore the event's arguments and read current values from
 * services and components. Smaller views at the end toggle a window, sell a perk and keep an arrow
 * hidden.
 */
#include "_Game/Sources/Features/Progression/Views/UpgradeTreeViews.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Perks/Components/PerkComponents.h"
#include "_Game/Sources/Features/Perks/Config/PerkConfigs.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Progression/Config/CharacterProgressionConfig.h"
#include "_Game/Sources/Features/Progression/Services/CharacterProgressionServices.h"
#include "_Game/Sources/Features/Progression/Views/ProgressionViews.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"
#include "_KelmaroCommon/Scripts/Windows/CanvasGroupExtensions.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

#include <fmt/format.h>

namespace Kelmaro {

namespace {

// Empties the caller's handle after destroying the entity, so it can run again for the same view:
// an icon reaches it from OnDisable and again from OnDestroy. The isEnabled test covers a handle
// that never got an entity and one whose entity is already gone.
void DestroyListener(MetaEntity& listener) {
    if (listener.isEnabled()) {
        listener.Destroy();
    }
    listener = MetaEntity();
}

} // namespace

// The value label, level label and icon are tested before use and may stay unset. The button must
// be set, because Awake and the window's OnIconTapped use it without a test.
void PerkIcon::Describe(Engine::Fields& fields) {
    fields.Add("lockedBG", lockedBG);
    fields.Add("unlockedBG", unlockedBG);
    fields.Add("valueLabel", valueLabel);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("levelLabel", levelLabel);
    fields.Add("button", button);
    fields.Add("icon", icon);
}

// The click handler belongs here and not in Init: Init runs at every placement, so a reused icon
// would collect handlers and answer one tap several times.
void PerkIcon::Awake() {
    button->onClick.Add(this, &PerkIcon::OnClick);
}

void PerkIcon::Init(Contexts& contexts, const Engine::Ref<UpgradeLevel>& perk, int id, int level) {
    _perk = perk;
    _id = id;
    // A reused icon may still hold a listener. Dropping it first keeps one entity per icon, so a
    // single event does not redraw it twice.
    StopListening();
    _listener = contexts.meta().CreateEntity();
    _listener.AddAnyHealthBoostLevelListener(Engine::Ref<IAnyHealthBoostLevelListener>(this));
    _listener.AddAnyEnemyHealthDecreaseLevelListener(Engine::Ref<IAnyEnemyHealthDecreaseLevelListener>(this));
    _listener.AddAnyGoldBoostLevelListener(Engine::Ref<IAnyGoldBoostLevelListener>(this));
    _listener.AddAnyFreeRerollLevelListener(Engine::Ref<IAnyFreeRerollLevelListener>(this));
    _listener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
    _listener.AddAnyStoredResourcesListener(Engine::Ref<IAnyStoredResourcesListener>(this));
    // Events report only later changes, so the first picture has to be drawn here, after _perk is
    // stored.
    UpdateIcon();
    // The level is written at placement only; UpdateIcon leaves this label alone.
    if (levelLabel) {
        levelLabel->text(fmt::format("{}", level));
    }
}

void PerkIcon::UpdateIcon() {
    // An empty slot, or a perk without a type config, has nothing to draw, and the code below
    // dereferences both.
    if (!_perk || !_perk->typeConfig) {
        return;
    }
    if (icon) {
        icon->sprite = _perk->typeConfig->iconUnlocked;
    }
    if (valueLabel) {
        // The amount is asked from PerksService on each call and put into the config's format
        // text. That is why perk, game-state and resource events can share this method without
        // passing a value.
        valueLabel->text(
            Engine::Format(_perk->typeConfig->valueFormat, _perksService->GetUpgradeValueFromTree(*_perk)));
    }
}

void PerkIcon::OnAnyGameState(MetaEntity /*entity*/, const GameState& /*current*/, const GameState& /*previous*/) {
    UpdateIcon();
}

void PerkIcon::OnAnyStoredResources(MetaEntity /*entity*/, const std::map<ResourceType, int>& /*values*/) {
    UpdateIcon();
}

void PerkIcon::OnClick() {
    // The callback is empty between a removal and the next placement.
    if (onTap) {
        onTap(*this);
    }
}

void PerkIcon::StopListening() {
    DestroyListener(_listener);
}

// A removed icon goes back to the pool, hidden: it must hear nothing until it is placed again.
void PerkIcon::OnDisable() {
    StopListening();
    // The callback captures a bare pointer to the window that placed the icon, so it ends with
    // that placement. SetupProgress sets a new one after each Init.
    onTap = nullptr;
}

void PerkIcon::OnDestroy() {
    StopListening();
    if (button) {
        button->onClick.Remove(this, &PerkIcon::OnClick);
    }
}

void PerkDetailsPopup::Describe(Engine::Fields& fields) {
    fields.Add("upgradeNameText", upgradeNameText);
    fields.Add("labelText", labelText);
}

// Both components must sit on the popup's own object. The popup hides through its canvas group and
// not by deactivating the object, and it does so before it subscribes to anything.
void PerkDetailsPopup::Init() {
    _canvasGroup = RequireComponent<Engine::CanvasGroup>();
    _button = RequireComponent<Engine::Button>();
    Common::CanvasGroupExtensions::SetActive(_canvasGroup, false);
    _button->onClick.Add(this, &PerkDetailsPopup::Close);
    _levelUpListener = _contexts->meta().CreateEntity();
    _levelUpListener.AddAnyCharacterLevelUpListener(Engine::Ref<IAnyCharacterLevelUpListener>(this));
    _perkListener = _contexts->meta().CreateEntity();
    _perkListener.AddAnyAddPerkListener(Engine::Ref<IAnyAddPerkListener>(this));
}

// Works on a closed popup and on one already open for another icon: text and position are replaced
// and the group is switched on again.
void PerkDetailsPopup::Open(int id, Engine::Vector2 position, const Engine::Ref<UpgradeLevel>& info) {
    _id = id;
    _perk = info;
    // The entry before this one is kept only where the tree has one.
    const auto& tree = _treeConfig->tree;
    // The test id > 0 comes before the cast, so id 0 never turns into a huge index. With a tree of
    // three entries, id 0 keeps nothing, id 1 keeps tree[0], id 3 keeps tree[2], and id 4 keeps
    // nothing because 3 is not below the size.
    _previous = id > 0 && static_cast<size_t>(id - 1) < tree.size() ? tree[static_cast<size_t>(id - 1)]
                                                                    : Engine::Ref<UpgradeLevel>();
    if (info && info->typeConfig) {
        if (upgradeNameText) {
            upgradeNameText->text(
                Engine::Format(info->typeConfig->description, _perksService->GetUpgradeValueFromTree(*info)));
        }
        if (labelText) {
            labelText->text(info->typeConfig->nameText);
        }
    }
    transform()->position({position.x, position.y, 0});
    Common::CanvasGroupExtensions::SetActive(_canvasGroup, true);
}

void PerkDetailsPopup::Close() {
    // The window can ask for a close before Init has fetched the group; there is nothing to hide
    // then.
    if (!_canvasGroup) {
        return;
    }
    Common::CanvasGroupExtensions::SetActive(_canvasGroup, false);
}

bool PerkDetailsPopup::IsOpened() const {
    // No separate flag is kept: the group's interactable value is the open state, and the answer
    // is false before Init.
    return _canvasGroup && _canvasGroup->interactable;
}

bool PerkDetailsPopup::IsUnlocked() const {
    return _perk && IsUnlocked(*_perk);
}

bool PerkDetailsPopup::IsUnlocked(const UpgradeLevel& info) const {
    if (!info.typeConfig) {
        return false;
    }
    // Levels count separately for each type of perk. With the current level at 2, upgrades of
    // level 1 and 2 are unlocked and one of level 3 is not.
    return _perksService->GetCurrentUpgradeLevel(info.typeConfig->type) >= _perksService->GetLevelOfUpgrade(info);
}

void PerkDetailsPopup::OnAnyCharacterLevelUp(MetaEntity /*entity*/, int /*level*/) {
    // On a level-up the window sends its icons back to the pool, so the icon this popup was opened
    // for no longer stands for the same perk.
    Close();
}

void PerkDetailsPopup::OnAnyAddPerk(MetaEntity /*entity*/, const Engine::Ref<UpgradeLevel>& /*perk*/) {
    Close();
}

void PerkDetailsPopup::OnDestroy() {
    DestroyListener(_levelUpListener);
    DestroyListener(_perkListener);
}

void UpgradeTreeWindow::Describe(Engine::Fields& fields) {
    fields.Add("iconTemplate", iconTemplate);
    fields.Add("lineConnectorTemplate", lineConnectorTemplate);
    fields.Add("iconsParent", iconsParent);
    fields.Add("detailsPopup", detailsPopup);
    fields.Add("progressBar", progressBar);
    fields.Add("levelUpPopup", levelUpPopup);
    fields.Add("rewardPopup", rewardPopup);
    fields.Add("attackStatButton", attackStatButton);
    fields.Add("defenceStatButton", defenceStatButton);
    fields.Add("healthStatButton", healthStatButton);
    fields.Add("skillLevelsText", skillLevelsText);
}

void UpgradeTreeWindow::Init() {
    Engine::Log::Info("Upgrade Tree Winmdow INIT!  INIT! INIT! INIT! INIT! INIT! INIT! INIT! INIT!");
    _window = Common::GUI::Window::Around(*this);
    // The opened handler is added here, once: placing the icons again at every level-up must not stack it.
    _window->Opened().Add(this, &UpgradeTreeWindow::OnWindowOpened);
    _window->Closed().Add(this, &UpgradeTreeWindow::OnWindowClosed);
    SetupProgress();
    if (detailsPopup) {
        // As the last sibling, the popup is drawn over the others that share its parent.
        detailsPopup->transform()->SetAsLastSibling();
    }
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyStoredResourcesListener(Engine::Ref<IAnyStoredResourcesListener>(this));
    _listener.AddAnyHealthBoostLevelListener(Engine::Ref<IAnyHealthBoostLevelListener>(this));
    _listener.AddAnyEnemyHealthDecreaseLevelListener(Engine::Ref<IAnyEnemyHealthDecreaseLevelListener>(this));
    _listener.AddAnyGoldBoostLevelListener(Engine::Ref<IAnyGoldBoostLevelListener>(this));
    _listener.AddAnyFreeRerollLevelListener(Engine::Ref<IAnyFreeRerollLevelListener>(this));
    _listener.AddAnyCharacterLevelUpListener(Engine::Ref<IAnyCharacterLevelUpListener>(this));
    _listener.AddAnyAddPerkListener(Engine::Ref<IAnyAddPerkListener>(this));
    // Fills the bar, buttons and total with values that were set before the listener existed;
    // without it they would wait for the next event.
    UpdateProgress();
    Engine::Log::Info("Init End!");
}

// Rebuilds the perk row from nothing: returns what the last call took from the pool, picks the
// config entry for the character level, then places its two icons and the connector. Init and each
// level-up call it.
void UpgradeTreeWindow::SetupProgress() {
    _icons.clear();
    for (const Engine::Ref<Engine::GameObject>& created : _createdObjects) {
        if (created) {
            _poolService->Destroy(created);
        }
    }
    _createdObjects.clear();

    const auto& levels = _progressionConfig->statsOnCharacterLevel;
    // Has to come before the entry is computed: with no entries, size() - 1 would wrap round to a
    // huge number.
    if (levels.empty()) {
        return;
    }
    MetaContext& meta = _contexts->meta();
    // Until the progression component exists, the character counts as level 0 and gets the first
    // entry.
    const int characterLevel = meta.hasCharacterProgression() ? meta.characterProgression().characterLevel : 0;
    // The level is raised to at least 0 before the cast, since a negative int would become a huge
    // size_t, and is then held at the last entry. With five entries, level 2 gives entry 2, level
    // 9 gives entry 4 and level -1 gives entry 0.
    const size_t entry = std::min(static_cast<size_t>(std::max(characterLevel, 0)), levels.size() - 1);
    Engine::Log::Info("Spawning icons for player level: {0}", entry);
    const Engine::Ref<UpgradeLevel> perks[] = {levels[entry].perk1, levels[entry].perk2};
    for (int i = 0; i < 2; ++i) {
        const Engine::Ref<Engine::GameObject> made = _poolService->Create(iconTemplate);
        made->transform()->SetParent(iconsParent, Engine::Keep::LocalPlacement);
        const Engine::Ref<PerkIcon> icon = made->RequireComponent<PerkIcon>();
        // An empty slot still gets its icon, with 0 as the level.
        const int level = perks[i] ? _progressionService->GetStatsLevelForPerk(*perks[i]) : 0;
        // The slot number becomes the icon's id, which OnIconTapped later compares with the
        // popup's index.
        icon->Init(*_contexts, perks[i], i, level);
        icon->onTap = [this](PerkIcon& tapped) { OnIconTapped(tapped); };
        made->transform()->localScale(Engine::Vector3{1});
        _icons.push_back(icon);
        _createdObjects.push_back(made);
    }
    if (lineConnectorTemplate) {
        // The connector goes into _createdObjects but not into _icons, so the next rebuild returns
        // it to the pool while icons() lists perks alone.
        _createdObjects.push_back(_poolService->Create(lineConnectorTemplate));
        _createdObjects.back()->transform()->SetParent(iconsParent, Engine::Keep::LocalPlacement);
        _createdObjects.back()->transform()->localScale(Engine::Vector3{1});
        // Laid out in a row, the connector stands between the two icons.
        _createdObjects.back()->transform()->SetSiblingIndex(1);
    }
}

void UpgradeTreeWindow::OnIconTapped(PerkIcon& icon) {
    if (detailsPopup) {
        // Close leaves the popup's index as it was, so the index alone would also match a hidden
        // popup. With the popup open on icon 0, a tap on icon 0 closes it and a tap on icon 1
        // moves it there.
        if (detailsPopup->WindowIndex() == icon.id() && detailsPopup->IsOpened()) {
            detailsPopup->Close();
        } else {
            const Engine::Vector3 at = icon.button->transform()->position();
            detailsPopup->Open(icon.id(), {at.x, at.y}, icon.perk());
        }
    }
    icon.UpdateIcon();
}

// Refreshes the bar, the stat buttons and the level total without touching the icons. Init, window
// opening, and perk-level and resource events all lead here.
void UpgradeTreeWindow::UpdateProgress() {
    Engine::Log::Info("UpgradeTreeWindow UpdateProgress");
    MetaContext& meta = _contexts->meta();
    if (progressBar && meta.hasCharacterProgression()) {
        const CharacterProgressionComponent& progression = meta.characterProgression();
        // The bar is full when all three stats reach maxStatsLevel. With a maximum of 10 and
        // levels 2, 3 and 1 it shows 6 / 30 = 0.2; a maximum of 0 gives an empty bar instead of a
        // division by zero.
        const int full = 3 * _progressionConfig->maxStatsLevel;
        const int sum = progression.attackStatLevel + progression.defenceStatLevel + progression.healthStatLevel;
        progressBar->value(full > 0 ? static_cast<float>(sum) / static_cast<float>(full) : 0.0f);
    }
    // StatButtonWidget implements no listener interface, so this loop carries resource and perk
    // changes to the buttons.
    for (const Engine::Ref<StatButtonWidget>& button : {attackStatButton, defenceStatButton, healthStatButton}) {
        if (button) {
            button->UpdateState();
        }
    }
    if (skillLevelsText) {
        // The total comes from the stat service and not from the sum above, so it is shown even
        // without a bar or a progression component.
        skillLevelsText->text(fmt::format("{}", _statService->GetLevelsSum()));
    }
}

void UpgradeTreeWindow::OnWindowOpened(Common::GUI::Window& /*window*/) {
    UpdateProgress();
}

// Leaving the screen puts its popups away: coming back shows the tree itself, which already holds the new level and
// perk that they announced.
void UpgradeTreeWindow::OnWindowClosed(Common::GUI::Window& /*window*/) {
    if (detailsPopup) {
        detailsPopup->Close();
    }
    if (levelUpPopup) {
        levelUpPopup->Close();
    }
    if (rewardPopup) {
        rewardPopup->Close();
    }
}

void UpgradeTreeWindow::OnAnyStoredResources(MetaEntity /*entity*/, const std::map<ResourceType, int>& /*values*/) {
    UpdateProgress();
}

void UpgradeTreeWindow::OnAnyCharacterLevelUp(MetaEntity /*entity*/, int /*level*/) {
    if (levelUpPopup) {
        levelUpPopup->Open();
    }
    // The event's level is not passed on: SetupProgress reads it from the meta context, so the
    // component must already hold the new level when this event fires.
    SetupProgress();
}

// The row of icons is not rebuilt here, because it follows the character level and not the perks
// owned.
void UpgradeTreeWindow::OnAnyAddPerk(MetaEntity /*entity*/, const Engine::Ref<UpgradeLevel>& perk) {
    if (rewardPopup) {
        rewardPopup->Open(perk);
    }
}

void UpgradeTreeWindow::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    if (detailsPopup) {
        detailsPopup->Close();
    }
}

void UpgradeTreeWindow::OnDestroy() {
    DestroyListener(_listener);
    // Stays empty if Init never ran, and then there are no handlers to remove.
    if (_window) {
        _window->Opened().Remove(this, &UpgradeTreeWindow::OnWindowOpened);
        _window->Closed().Remove(this, &UpgradeTreeWindow::OnWindowClosed);
    }
}

void OpenCloseWindowButton::Describe(Engine::Fields& fields) {
    fields.Add("window", window);
}

void OpenCloseWindowButton::Awake() {
    _button = GetComponent<Engine::Button>();
    if (!_button) {
        // Inactive children are searched too, so a button that is hidden at this moment still gets
        // its handler.
        _button = gameObject()->GetComponentInChildren<Engine::Button>(Engine::Search::IncludeInactive);
    }
    if (_button) {
        _button->onClick.Add(this, &OpenCloseWindowButton::OnClick);
    }
}

void OpenCloseWindowButton::OnClick() {
    if (!window) {
        return;
    }
    // Asking the window, instead of remembering the last click, keeps the toggle right when
    // something else has opened or closed it.
    if (window->IsActive()) {
        window->Close();
    } else {
        window->Open();
    }
}

void OpenCloseWindowButton::OnDestroy() {
    if (_button) {
        _button->onClick.Remove(this, &OpenCloseWindowButton::OnClick);
    }
}

void PlayerUpgradeTreeBuyButton::Describe(Engine::Fields& fields) {
    fields.Add("priceText", priceText);
    fields.Add("canAffordColor", canAffordColor);
    fields.Add("notAffordColor", notAffordColor);
}

void PlayerUpgradeTreeBuyButton::Awake() {
    _button = GetComponent<Engine::Button>();
    if (_button) {
        _button->onClick.Add(this, &PlayerUpgradeTreeBuyButton::OnClick);
    }
}

void PlayerUpgradeTreeBuyButton::UpdateState(const Engine::Ref<UpgradeLevel>& current) {
    // Stored first because CheckAvailability reads _perk and not the argument. An empty perk
    // yields 0, which leaves the button disabled.
    _perk = current;
    gameObject()->SetActive(true);
    if (_button) {
        _button->interactable = CheckAvailability() == 4;
    }
    if (priceText && _perk) {
        priceText->text(fmt::format("{}", _perk->price));
        // The colour follows the balance alone; a perk that is owned or out of order shows only in
        // the button being disabled.
        priceText->color =
            _resourceService->HasAmount(ResourceType::SoftCurrency, _perk->price) ? canAffordColor : notAffordColor;
    }
}

bool PlayerUpgradeTreeBuyButton::IsUnlocked() const {
    return _perk && _perk->typeConfig &&
           _perksService->GetCurrentUpgradeLevel(_perk->typeConfig->type) >= _perksService->GetLevelOfUpgrade(*_perk);
}

int PlayerUpgradeTreeBuyButton::CheckAvailability() const {
    // IsUnlocked is false for a missing perk or type config, so both are tested separately; they
    // share the answer 0 with an owned perk.
    if (!_perk || !_perk->typeConfig || IsUnlocked()) {
        return 0;
    }
    // Perks of one type are sold strictly in order. With the current level at 2, an upgrade of
    // level 2 has already given 0, level 4 gives 1, and level 3 goes on to the price test.
    if (_perksService->GetLevelOfUpgrade(*_perk) !=
        _perksService->GetCurrentUpgradeLevel(_perk->typeConfig->type) + 1) {
        return 1;
    }
    if (!_resourceService->HasAmount(ResourceType::SoftCurrency, _perk->price)) {
        return 3;
    }
    return 4;
}

void PlayerUpgradeTreeBuyButton::OnClick() {
    // Checked again at the click, since the balance or perk level may have changed after
    // UpdateState. A result of 4 also proves that _perk is set, and the short circuit keeps
    // TryPurchase from running without it.
    if (CheckAvailability() != 4 || !_resourceService->TryPurchase(ResourceType::SoftCurrency, _perk->price)) {
        return;
    }
    _progressionService->AddPerk(*_perk);
}

void PlayerUpgradeTreeBuyButton::OnDestroy() {
    if (_button) {
        _button->onClick.Remove(this, &PlayerUpgradeTreeBuyButton::OnClick);
    }
}

void UpgradeTreeAvailableArrow::Describe(Engine::Fields& fields) {
    fields.Add("window", window);
}

void UpgradeTreeAvailableArrow::Init() {
    _canvasGroup = RequireComponent<Engine::CanvasGroup>();
    Common::CanvasGroupExtensions::SetActive(_canvasGroup, false);
    _metaEntity = _contexts->meta().CreateEntity();
    _metaEntity.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
}

void UpgradeTreeAvailableArrow::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                               const GameState& /*previous*/) {
    if (current != GameState::Gameplay) {
        return;
    }
    _gameEntity = _contexts->game().CreateEntity();
    // The old entity carries the game-state subscription. Destroying it means a later return to
    // Gameplay does not run this again; the new entity hears resource changes only.
    DestroyListener(_metaEntity);
    _metaEntity = _contexts->meta().CreateEntity();
    _metaEntity.AddAnyStoredResourcesListener(Engine::Ref<IAnyStoredResourcesListener>(this));
}

void UpgradeTreeAvailableArrow::OnDestroy() {
    DestroyListener(_metaEntity);
}

} // namespace Kelmaro
