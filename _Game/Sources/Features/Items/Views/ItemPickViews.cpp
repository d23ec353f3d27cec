/*
 * Runs the item pick, from drawing three offers to buying, rerolling or skipping. A request entity
 * makes the screen fill its buttons at once and fade in after a delay; only then is the ItemPick
 * sub-state set, which the click handlers check before they act. Buying and skipping clear that
 * sub-state, hide the canvas group and move the combat clock on, while a reroll keeps the screen
 * open and raises another request. Money is kept in the meta context's round resources, and bought
 * copies are ShopItem entities in the game context. Views listen through entities of their own,
 * and those in the game context are made again for a run when the old ones are gone.
 */
#include "_Game/Sources/Features/Items/Views/ItemPickViews.h"

#include "Engine/Core/PerApplication.h"
#include "Engine/Core/Random.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Items/Components/ItemComponents.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Features/Items/Services/SkillService.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/Player/Components/PlayerComponents.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Windows/CanvasGroupExtensions.h"

#include <algorithm>
#include <ranges>

namespace Kelmaro {
namespace {

/// One generator for every pick screen, seeded once from the game's own, so a seeded run draws the same offers.
struct OfferShuffle {
    Engine::RandomGenerator rng{Engine::Random::generator().Next()};
};

bool InItemPick(GameStateService& gameStateService) {
    return gameStateService.CurrentSubState() == GameSubState::ItemPick;
}

void ProgressClock(Contexts& contexts) {
    GameContext& game = contexts.game();
    if (game.hasCombatClock()) {
        game.combatClock().ProgressClock(contexts);
    }
}

/// A Heal item is offered only to a player who is hurt.
bool CanHeal(Contexts& contexts) {
    // A missing player or health component counts as not hurt, which keeps Heal items out of the
    // draw.
    const GameEntity player = contexts.game().playerEntity();
    return !player.IsNull() && player.hasHealth() && player.hasMaxHealth() &&
           player.health().value < player.maxHealth().value;
}

bool IsHeal(const ItemConfig& item) {
    return item.skillConfig && item.skillConfig->skillType == SkillType::Heal;
}

} // namespace

// Missing resources or a missing entry read as 0, so callers can compare prices without checks of
// their own; a free offer still passes at 0.
int RunMoney(Contexts& contexts) {
    MetaContext& meta = contexts.meta();
    if (!meta.hasRoundResources()) {
        return 0;
    }
    const auto& values = meta.roundResources().values;
    const auto found = values.find(ResourceType::GameCurrency);
    return found == values.end() ? 0 : found->second;
}

void HideItemPick(GameStateService& gameStateService, const Engine::Ref<Engine::CanvasGroup>& canvasGroup) {
    // Cleared before the fade starts, because the click handlers go by the sub-state: a tap during
    // the half second of fading must not buy or skip again.
    gameStateService.SetSubState(GameSubState::None);
    // The show of a reroll made just before is pending on the same group; it must not bring the screen back.
    Engine::Tweens::Kill(canvasGroup);
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
    Engine::Tweens::Fade(canvasGroup, 0, 0.5f);
}

void ItemLevelPanel::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("levelStars", levelStars).Tooltip("One star per copy that the item may be bought.");
    fields.Add("activeSprite", activeSprite).Tooltip("A bought copy.");
    fields.Add("inactiveSprite", inactiveSprite).Tooltip("A copy still to buy.");
}

void ItemLevelPanel::SetProgress(const ItemConfig& config, int currentLevel) {
    gameObject()->SetActive(config.limitedAmount);
    // With five stars, a maxAmount of 3 and one copy bought, the first star is active, the next
    // two are inactive and the last two are hidden. An item that allows more copies than there are
    // stars shows just the stars it has.
    for (int i = 0; i < static_cast<int>(levelStars.size()); ++i) {
        const Engine::Ref<Engine::Image>& star = levelStars[static_cast<size_t>(i)];
        star->gameObject()->SetActive(i < config.maxAmount);
        star->sprite = i < currentLevel ? activeSprite : inactiveSprite;
    }
}

void ShopBuyButton::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("image", image).Required();
    fields.Add("displayName", displayName).Required();
    fields.Add("priceLabel", priceLabel).Required();
    fields.Add("priceObject", priceObject).Required().Tooltip("Shown for an offer that costs money.");
    fields.Add("freeObject", freeObject).Required().Tooltip("Shown for a free offer.");
    fields.Add("normalPriceLabelColor", normalPriceLabelColor);
    fields.Add("tooExpensiveLabelColor", tooExpensiveLabelColor).Tooltip("The price while the run cannot pay it.");
    fields.Add("canvasGroup", canvasGroup).Required().Tooltip("The pick screen's, hidden by a purchase.");
    fields.Add("description", description).Required();
    fields.Add("levelView", levelView).Required();
}

void ShopBuyButton::Awake() {
    RequireComponent<Engine::Button>()->onClick.Add(this, &ShopBuyButton::Click);
}

// The price tested and charged is the one that Fill stored at the draw, so the player pays what
// the button shows. An empty offer or too little money leaves the screen open.
void ShopBuyButton::Click() {
    // After the first tap of a pick the sub-state is gone, so a second tap, here or on another button, does nothing.
    if (!InItemPick(*_gameStateService) || !itemConfig || RunMoney(*_contexts) < price) {
        return;
    }
    AddItem();
    // Hidden before the clock moves on; the other way round, a sub-state set by the clock's next
    // step would be wiped here.
    HideWindow();
    MetaContext& meta = _contexts->meta();
    if (meta.hasRoundResources()) {
        // Changed on a copy and put back with a replace, since that is what tells listeners such
        // as the reroll button about the new balance. Writing into the component in place would
        // leave them showing the old one.
        std::map<ResourceType, int> values = meta.roundResources().values;
        values[ResourceType::GameCurrency] -= price;
        meta.ReplaceRoundResources(std::move(values));
    }
    // Last, so that whatever the clock starts next finds the item added and the money paid.
    ProgressClock(*_contexts);
}

void ShopBuyButton::AddItem() {
    // The new entity sets off the item systems and is what GetItemLevel counts, so the next copy's
    // price rises with it.
    _contexts->game().CreateEntity().AddShopItem(itemConfig);
}

void ShopBuyButton::HideWindow() {
    HideItemPick(*_gameStateService, canvasGroup);
}

void ItemsRerollButton::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("button", button).Required();
    fields.Add("priceText", priceText).Required();
    fields.Add("coinIcon", coinIcon).Required().Tooltip("Shown while a reroll costs money.");
    fields.Add("freeText", freeText).Tooltip("The price while a free reroll remains.");
    fields.Add("NormalPriceColor", NormalPriceColor);
    fields.Add("NotEnoughMoneyPrice", NotEnoughMoneyPrice).Tooltip("The price while the run cannot pay it.");
}

// The meta listener serves the button for its whole life, while the clock listener belongs to a
// run's game context and is added on entering gameplay. A button made in the middle of a run has
// missed that change, so the handler is called by hand.
void ItemsRerollButton::Init() {
    _metaListener = _contexts->meta().CreateEntity();
    _metaListener.AddAnyRoundResourcesListener(Engine::Ref<IAnyRoundResourcesListener>(this));
    _metaListener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
    MetaContext& meta = _contexts->meta();
    if (meta.hasGameState() && meta.gameState().current == GameState::Gameplay) {
        OnAnyGameState(_metaListener, GameState::Gameplay, meta.gameState().previous);
    }
    UpdateButtonState();
}

void ItemsRerollButton::Awake() {
    button->onClick.Add(this, &ItemsRerollButton::Click);
}

void ItemsRerollButton::OnDestroy() {
    // The check keeps an entity that is already gone, or was never made, from being destroyed
    // again.
    if (_metaListener.isEnabled()) {
        _metaListener.Destroy();
    }
    if (_clockListener.isEnabled()) {
        _clockListener.Destroy();
    }
}

void ItemsRerollButton::OnAnyRoundResources(MetaEntity /*entity*/, const std::map<ResourceType, int>& /*values*/) {
    UpdateButtonState();
}

void ItemsRerollButton::OnAnyGameState(MetaEntity /*entity*/, const GameState& current, const GameState& /*previous*/) {
    // A live listener means the run's Game context still holds it; one registration per run is enough.
    if (current == GameState::Gameplay && !_clockListener.isEnabled()) {
        _clockListener = _contexts->game().CreateEntity();
        _clockListener.AddAnyCombatClockListener(Engine::Ref<IAnyCombatClockListener>(this));
    }
}

void ItemsRerollButton::OnAnyCombatClock(GameEntity /*entity*/, const CombatClockState& /*current*/,
                                         const CombatClockState& /*previous*/) {
    // Free rerolls have no listener here, so a change of the clock's state also serves to pick up
    // their new number.
    UpdateButtonState();
}

void ItemsRerollButton::Click() {
    MetaContext& meta = _contexts->meta();
    GameContext& game = _contexts->game();
    // The reroll needs an open pick and the run's data; without them the click only refreshes the
    // button.
    const bool isOpen = meta.hasGameSubState() && meta.gameSubState().current == GameSubState::ItemPick;
    if (!isOpen || !meta.hasRoundResources() || !game.hasFreeRerollsRemaining()) {
        UpdateButtonState();
        return;
    }
    const int freeRerolls = game.freeRerollsRemaining().value;
    const int rerollPrice = _playerConfig->rerollPrice;
    // Refused only when neither a free reroll nor enough money is left.
    if (RunMoney(*_contexts) < rerollPrice && freeRerolls <= 0) {
        UpdateButtonState();
        return;
    }
    const int cost = freeRerolls > 0 ? 0 : rerollPrice;
    std::map<ResourceType, int> expenses =
        meta.hasRoundRerollExpenses() ? meta.roundRerollExpenses().values : std::map<ResourceType, int>{};
    // Adds up over the run: at a price of 10, one paid and one free reroll leave 10 here, as the
    // free one adds 0.
    expenses[ResourceType::GameCurrency] += cost;
    meta.ReplaceRoundRerollExpenses(std::move(expenses));

    // The pick stays open; this request makes the screen draw new offers into the same buttons.
    game.CreateEntity().isOpenItemShopRequest(true);

    std::map<ResourceType, int> resources = meta.roundResources().values;
    // Free rerolls are used up before money: with 2 free ones and 100 money, this click leaves 1
    // and 100. The resources are replaced below in both cases, which also notifies their
    // listeners.
    if (freeRerolls > 0) {
        game.ReplaceFreeRerollsRemaining(freeRerolls - 1);
    } else {
        resources[ResourceType::GameCurrency] -= rerollPrice;
    }
    meta.ReplaceRoundResources(std::move(resources));
    game.ReplaceRerollCount(game.hasRerollCount() ? game.rerollCount().value + 1 : 1);
    UpdateButtonState();
}

void ItemsRerollButton::UpdateButtonState() {
    MetaContext& meta = _contexts->meta();
    GameContext& game = _contexts->game();
    // Until the run's data exists the button keeps its present look.
    if (!meta.hasRoundResources() || !game.hasFreeRerollsRemaining()) {
        return;
    }
    const auto& values = meta.roundResources().values;
    const auto money = values.find(ResourceType::GameCurrency);
    const int freeRerolls = game.freeRerollsRemaining().value;
    const bool can = money != values.end() && (money->second >= _playerConfig->rerollPrice || freeRerolls > 0);
    button->interactable = can;
    // While a free reroll remains its text takes the price's place and the coin is hidden, even if
    // the player could pay.
    priceText->text(freeRerolls > 0 ? freeText : std::to_string(_playerConfig->rerollPrice));
    priceText->color = can ? NormalPriceColor : NotEnoughMoneyPrice;
    coinIcon->SetActive(freeRerolls <= 0);
}

void SkipChoiceButton::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("button", button).Required();
    fields.Add("canvasGroup", canvasGroup).Required().Tooltip("The pick screen's, hidden by a skip.");
}

void SkipChoiceButton::Awake() {
    button->onClick.Add(this, &SkipChoiceButton::Click);
}

void SkipChoiceButton::Click() {
    if (!InItemPick(*_gameStateService)) {
        return;
    }
    // The sub-state is cleared first, so a second tap is not counted as another skip and the
    // clock's next step starts with the pick closed.
    HideWindow();
    ProgressClock(*_contexts);
    GameContext& game = _contexts->game();
    // The component may not exist before the first skip, which then creates it with 1.
    game.ReplaceItemSkipCount(game.hasItemSkipCount() ? game.itemSkipCount().value + 1 : 1);
}

void SkipChoiceButton::HideWindow() {
    HideItemPick(*_gameStateService, canvasGroup);
}

void ShopChoiceScreenView::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("BGButton", BGButton);
    fields.Add("itemButtons", _itemButtons).Required().Tooltip("The three offers, filled in this order.");
}

void ShopChoiceScreenView::Init() {
    // Fetched before the check for a running game below, because EnterGameplay already works on
    // the group.
    _canvasGroup = RequireComponent<Engine::CanvasGroup>();
    Common::CanvasGroupExtensions::SetActive(_canvasGroup, false);
    _stateListener = _contexts->meta().CreateEntity();
    _stateListener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
    // Made while a run is on, the screen would otherwise wait for the next run to start.
    MetaContext& meta = _contexts->meta();
    if (meta.hasGameState() && meta.gameState().current == GameState::Gameplay) {
        EnterGameplay();
    }
}

void ShopChoiceScreenView::OnDestroy() {
    if (_stateListener.isEnabled()) {
        _stateListener.Destroy();
    }
    // The request listener may have gone with its run's context, so it is destroyed only while
    // still live.
    if (_requestListener.isEnabled()) {
        _requestListener.Destroy();
    }
}

void ShopChoiceScreenView::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                          const GameState& /*previous*/) {
    if (current == GameState::Gameplay) {
        EnterGameplay();
    }
}

void ShopChoiceScreenView::EnterGameplay() {
    // One live listener is enough; a second would answer each request with another draw.
    if (!_requestListener.isEnabled()) {
        _requestListener = _contexts->game().CreateEntity();
        _requestListener.AddAnyOpenItemShopRequestListener(Engine::Ref<IAnyOpenItemShopRequestListener>(this));
    }
    gameObject()->SetActive(true);
    // Drops a show or fade left waiting on the group, which could otherwise open the pick by
    // itself early in the new run.
    Engine::Tweens::Kill(_canvasGroup);
    _canvasGroup->interactable = false;
    _canvasGroup->blocksRaycasts = false;
    Engine::Tweens::Fade(_canvasGroup, 0, 0);
}

void ShopChoiceScreenView::OnAnyOpenItemShopRequest(GameEntity entity) {
    // This only schedules the show; the offers are drawn and the buttons filled right away, so
    // they are ready when the screen fades in.
    Show(entity);
    GameContext& game = _contexts->game();
    _progressionItems = game.hasShopOffers() ? game.shopOffers().values : std::vector<Engine::Ref<ItemConfig>>{};

    std::vector<Engine::Ref<ItemConfig>> chosen;
    // Each draw is given the earlier ones, so no item is offered twice. The third accepts only
    // what the player can pay for, so that a purchase is possible whenever a fitting item exists.
    // A draw that finds nothing adds null, which hides its button.
    chosen.push_back(PickRandomItem(chosen));
    chosen.push_back(PickRandomItem(chosen));
    chosen.push_back(PickRandomBuyableItem(chosen));

    for (size_t i = 0; i < _itemButtons.size(); ++i) {
        ShopBuyButton& button = *_itemButtons[i];
        const Engine::Ref<ItemConfig> item = i < chosen.size() ? chosen[i] : nullptr;
        // A spare button is hidden rather than left showing the offer of an earlier draw.
        button.gameObject()->SetActive(static_cast<bool>(item));
        button.itemConfig = item;
        if (item) {
            Fill(button, *item);
        }
    }
}

void ShopChoiceScreenView::Fill(ShopBuyButton& button, const ItemConfig& item) {
    // The level is the number of copies owned now, and it sets both the stars and the price. The
    // next purchase changes it, so every draw has to fill the buttons again.
    const int level = _skillService->GetItemLevel(item);
    button.image->sprite = item.sprite;
    button.displayName->text(item.displayName);
    button.levelView->SetProgress(item, level);
    // The effect's text wins over the item's own, even when it is empty.
    button.description->text(item.skillConfig ? item.skillConfig->description : item.itemDescription);
    button.price = item.PriceAt(level);
    button.priceLabel->text(std::to_string(button.price));
    button.freeObject->SetActive(button.price == 0);
    button.priceObject->SetActive(button.price > 0);
    button.priceLabel->color =
        RunMoney(*_contexts) < button.price ? button.tooExpensiveLabelColor : button.normalPriceLabelColor;
}

void ShopChoiceScreenView::Show(GameEntity /*entity*/) {
    // The sub-state is set inside the delayed call, so on a fresh opening taps are ignored until
    // the screen starts to appear. Both the call and the fade belong to the group, where one kill
    // reaches them.
    const Engine::Ref<Engine::CanvasGroup> group = _canvasGroup;
    // On the canvas group, so that hiding the screen drops a show still waiting here.
    Engine::Tweens::DelayedCall(group, ShowDelay, [this, group] {
        _gameStateService->SetSubState(GameSubState::ItemPick);
        group->interactable = true;
        group->blocksRaycasts = true;
        Engine::Tweens::Fade(group, 1, FadeInDuration);
    });
}

std::vector<Engine::Ref<ItemConfig>> ShopChoiceScreenView::Shuffled() {
    Engine::RandomGenerator& rng = Engine::PerApplication<OfferShuffle>().rng;
    std::vector<std::pair<uint32_t, Engine::Ref<ItemConfig>>> keyed;
    keyed.reserve(_progressionItems.size());
    for (const Engine::Ref<ItemConfig>& item : _progressionItems) {
        // The shift keeps the upper 31 bits of a 64-bit draw as the sort key. One key is drawn per
        // item on every pick, so a longer offer list shifts all later draws of a seeded run.
        keyed.emplace_back(static_cast<uint32_t>(rng.Next() >> 33), item);
    }
    // Sorting by random keys shuffles the list. The stable sort leaves items with equal keys in
    // their configured order, so the same draws give the same result with any standard library.
    std::ranges::stable_sort(keyed, {}, &std::pair<uint32_t, Engine::Ref<ItemConfig>>::first);
    std::vector<Engine::Ref<ItemConfig>> items;
    items.reserve(keyed.size());
    for (const auto& [key, item] : keyed) {
        items.push_back(item);
    }
    return items;
}

Engine::Ref<ItemConfig> ShopChoiceScreenView::PickRandomItem(const std::vector<Engine::Ref<ItemConfig>>& randomItems) {
    return Pick(randomItems, false);
}

Engine::Ref<ItemConfig>
ShopChoiceScreenView::PickRandomBuyableItem(const std::vector<Engine::Ref<ItemConfig>>& randomItems) {
    return Pick(randomItems, true);
}

// Goes through one shuffled list twice: first for an item that costs money, then for a free one.
// Free items are thus a fallback, offered only when no paid item fits.
Engine::Ref<ItemConfig> ShopChoiceScreenView::Pick(const std::vector<Engine::Ref<ItemConfig>>& chosen,
                                                   bool mustBeAffordable) {
    const std::vector<Engine::Ref<ItemConfig>> items = Shuffled();
    const int money = RunMoney(*_contexts);
    const bool canHeal = CanHeal(*_contexts);
    const auto isCandidate = [&](const Engine::Ref<ItemConfig>& item) {
        // Null entries are rejected first, which also makes the dereference valid and keeps a null
        // in chosen from mattering.
        return item && (canHeal || !IsHeal(*item)) && std::ranges::find(chosen, item) == chosen.end();
    };
    for (const Engine::Ref<ItemConfig>& item : items) {
        if (!isCandidate(item)) {
            continue;
        }
        const int level = _skillService->GetItemLevel(*item);
        const int price = item->PriceAt(level);
        // With a base of 50, 20 per tier and one copy bought, the price is 70: at 60 money the
        // item can fill either of the first two offers but not the third. At a maxAmount of 3 it
        // drops out after the third copy.
        if (price != 0 && level < item->maxAmount && (!mustBeAffordable || price <= money)) {
            return item;
        }
    }
    for (const Engine::Ref<ItemConfig>& item : items) {
        // No money test is needed here, as a price of 0 can be paid by anyone.
        if (isCandidate(item) && item->PriceAt(_skillService->GetItemLevel(*item)) == 0) {
            return item;
        }
    }
    // Reached when the offer list is empty or nothing in it fits; the caller hides the button.
    return nullptr;
}

} // namespace Kelmaro
