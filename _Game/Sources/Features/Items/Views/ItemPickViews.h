#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCombatClockListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyOpenItemShopRequestListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyRoundResourcesListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <string>
#include <vector>

class Contexts;

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Kelmaro {

class GameStateService;
class ItemConfig;
class PerksService;
class PlayerConfig;
class SkillService;

/// The level stars of an offer: how many copies of a limited item are bought, out of how many.
class ItemLevelPanel final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;
    void SetProgress(const ItemConfig& config, int currentLevel);

    std::vector<Engine::Ref<Engine::Image>> levelStars;
    Engine::Ref<Engine::Sprite> activeSprite;
    Engine::Ref<Engine::Sprite> inactiveSprite;
};

/// One offer of the item pick: buys its item with the run's money and closes the pick.
class ShopBuyButton final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;
    void Click();
    void AddItem();
    void HideWindow();

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> displayName;
    /// Written by the pick screen at every draw.
    int price = 0;
    Engine::Ref<Engine::Text> priceLabel;
    Engine::Ref<Engine::GameObject> priceObject;
    Engine::Ref<Engine::GameObject> freeObject;
    Engine::Color normalPriceLabelColor{1, 1, 1, 1};
    Engine::Color tooExpensiveLabelColor{1, 0.3f, 0.3f, 1};
    /// The pick screen's, which the button hides.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Text> description;
    Engine::Ref<ItemLevelPanel> levelView;
    /// Written by the pick screen at every draw.
    Engine::Ref<ItemConfig> itemConfig;

private:
    void Awake() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<GameStateService> _gameStateService{this};
    Engine::Injected<PerksService> _upgradesService{this};
};

/// Draws new offers, for the reroll price or one of the run's free rerolls.
class ItemsRerollButton final : public Engine::Behaviour,
                                public IAnyRoundResourcesListener,
                                public IAnyGameStateListener,
                                public IAnyCombatClockListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Click();
    void UpdateButtonState();

    void OnAnyRoundResources(MetaEntity entity, const std::map<ResourceType, int>& values) override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyCombatClock(GameEntity entity, const CombatClockState& current,
                          const CombatClockState& previous) override;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::GameObject> coinIcon;
    std::string freeText = "FREE";
    Engine::Color NormalPriceColor{1, 1, 1, 1};
    Engine::Color NotEnoughMoneyPrice{1, 0.3f, 0.3f, 1};

private:
    void Init() override;
    void Awake() override;
    void OnDestroy() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<PlayerConfig> _playerConfig{this};
    MetaEntity _metaListener;
    GameEntity _clockListener;
};

/// Passes on the item pick: closes it and lets the fight go on.
class SkipChoiceButton final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;
    void Click();
    void HideWindow();

    Engine::Ref<Engine::Button> button;
    /// The pick screen's, which the button hides.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

private:
    void Awake() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<GameStateService> _gameStateService{this};
};

/// The item pick: draws three offers from the dungeon's items and shows them after every sling phase.
class ShopChoiceScreenView final : public Engine::Behaviour,
                                   public IAnyGameStateListener,
                                   public IAnyOpenItemShopRequestListener {
public:
    /// Seconds of real time between the request and the screen, and of game time that its fade-in takes.
    static constexpr float ShowDelay = 0.2f;
    static constexpr float FadeInDuration = 0.2f;

    void Describe(Engine::Fields& fields) override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyOpenItemShopRequest(GameEntity entity) override;
    void Show(GameEntity entity);
    /// A priced item that qualifies, else a free one, else none; never one already chosen.
    Engine::Ref<ItemConfig> PickRandomItem(const std::vector<Engine::Ref<ItemConfig>>& randomItems);
    /// The same, but the priced item must also be affordable.
    Engine::Ref<ItemConfig> PickRandomBuyableItem(const std::vector<Engine::Ref<ItemConfig>>& randomItems);

    /// Nothing here uses it; the designer's backdrop.
    Engine::Ref<Engine::GameObject> BGButton;
    std::vector<Engine::Ref<ShopBuyButton>> _itemButtons;

private:
    void Init() override;
    void OnDestroy() override;
    void EnterGameplay();
    Engine::Ref<ItemConfig> Pick(const std::vector<Engine::Ref<ItemConfig>>& chosen, bool mustBeAffordable);
    std::vector<Engine::Ref<ItemConfig>> Shuffled();
    void Fill(ShopBuyButton& button, const ItemConfig& item);

    Engine::Injected<Contexts> _contexts{this};
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    std::vector<Engine::Ref<ItemConfig>> _progressionItems;
    Engine::Injected<GameStateService> _gameStateService{this};
    Engine::Injected<PlayerConfig> _playerConfig{this};
    Engine::Injected<SkillService> _skillService{this};
    MetaEntity _stateListener;
    GameEntity _requestListener;
};

/// Hides the item pick as a buy or a skip does, and drops a show that a reroll has not yet made.
void HideItemPick(GameStateService& gameStateService, const Engine::Ref<Engine::CanvasGroup>& canvasGroup);
/// The run's money; 0 before the run has any.
int RunMoney(Contexts& contexts);

} // namespace Kelmaro
