/*
 * Declares the views of the upgrade screen and the small buttons and markers around it. The window
 * owns the flow: it fills PerkIcon objects for the current level, receives their taps through
 * onTap and drives one shared details popup. Window, icon and popup subscribe on their own to meta
 * events, so a single event can reach several of them, and none may count on being told first.
 * PerkLevelsListener folds four perk events into one hook for the window and the icons. Behaviours
 * that subscribe keep their listener entity as a member and destroy it when they go away.
 */
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Ui/Pointer.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyAddPerkListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCharacterLevelUpListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyEnemyHealthDecreaseLevelListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyFreeRerollLevelListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGoldBoostLevelListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyHealthBoostLevelListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyStoredResourcesListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <functional>
#include <vector>

// Forward declarations are enough because the members below reach these types through Ref,
// Injected or plain references. Code that looks inside them needs the full header, as
// UpgradeTreeViews.cpp does.
class Contexts;

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace Engine

namespace Kelmaro::Common {
class IObjectPoolService;
namespace GUI {
class Window;
}
} // namespace Kelmaro::Common

namespace Kelmaro {

class AudioService;
class CharacterProgressionConfig;
class CharacterProgressionService;
class CharacterStatService;
class LevelUpPopupWidget;
class PerksService;
class PlayerConfig;
class ResourceService;
class RewardPopupWidget;
class StatButtonWidget;
class UpgradeLevel;
class UpgradeTreeConfig;

/// Listens to every perk level: the upgrade screen redraws whichever kind changed.
class PerkLevelsListener : public IAnyHealthBoostLevelListener,
                           public IAnyEnemyHealthDecreaseLevelListener,
                           public IAnyGoldBoostLevelListener,
                           public IAnyFreeRerollLevelListener {
public:
    // Each of the four overrides drops the entity and the value, so an implementer cannot tell
    // which type changed and has to read the levels again.
    void OnAnyHealthBoostLevel(MetaEntity /*entity*/, int /*value*/) override { OnPerkLevel(); }
    void OnAnyEnemyHealthDecreaseLevel(MetaEntity /*entity*/, int /*value*/) override { OnPerkLevel(); }
    void OnAnyGoldBoostLevel(MetaEntity /*entity*/, int /*value*/) override { OnPerkLevel(); }
    void OnAnyFreeRerollLevel(MetaEntity /*entity*/, int /*value*/) override { OnPerkLevel(); }

protected:
    // PerkIcon answers with UpdateIcon and UpgradeTreeWindow with UpdateProgress. A further type
    // of perk needs its interface among the bases, an override that calls this, and an Add call on
    // the listener entity in both Init methods.
    virtual void OnPerkLevel() = 0;
};

/// One perk of the current character level on the upgrade screen: its icon, its amount and the stat-level count at
/// which it is granted.
class PerkIcon final : public Engine::Behaviour,
                       public PerkLevelsListener,
                       public IAnyGameStateListener,
                       public IAnyStoredResourcesListener {
public:
    void Describe(Engine::Fields& fields) override;
    /// Called by the window each time it places the icon; a pooled icon is placed again and again.
    void Init(Contexts& contexts, const Engine::Ref<UpgradeLevel>& perk, int id, int level);
    using Engine::Behaviour::Init;
    // Redraws the sprite and the amount from the stored perk; it does nothing while there is none.
    void UpdateIcon();
    bool IsUnlocked() const { return true; }

    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyStoredResources(MetaEntity entity, const std::map<ResourceType, int>& values) override;

    /// What a tap on the icon does; the window sets it.
    std::function<void(PerkIcon&)> onTap;

    Engine::Ref<Engine::GameObject> lockedBG;
    Engine::Ref<Engine::GameObject> unlockedBG;
    Engine::Ref<Engine::Text> valueLabel;
    Engine::Ref<Engine::Text> descriptionLabel;
    Engine::Ref<Engine::Text> levelLabel;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> icon;

    // Refers to the icon's own member, which the next Init replaces; keep a copy to hold on to the
    // perk, as PerkDetailsPopup::Open does.
    const Engine::Ref<UpgradeLevel>& perk() const { return _perk; }
    // The icon's slot in the row, 0 or 1, and not an identity of the perk: after a level-up the
    // same id stands for another one.
    int id() const { return _id; }

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPerkLevel() override { UpdateIcon(); }
    void OnClick();
    void StopListening();

    Engine::Injected<PerksService> _perksService{this};
    // Empty when the config entry leaves this slot without a perk.
    Engine::Ref<UpgradeLevel> _perk;
    int _id = 0;
    // One entity holds all six subscriptions, so destroying it ends them together. It lives from
    // Init until the icon is disabled or destroyed.
    MetaEntity _listener;
};

/// Explains a perk beside its icon; a tap on it closes it.
class PerkDetailsPopup final : public Engine::Behaviour,
                               public IAnyCharacterLevelUpListener,
                               public IAnyAddPerkListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    // The id is that of the tapped icon and comes back from WindowIndex; position is where the
    // popup is placed, with z set to 0.
    void Open(int id, Engine::Vector2 position, const Engine::Ref<UpgradeLevel>& info);
    void Close();
    bool IsOpened() const;
    // Gives -1 before the first Open and afterwards the last id, even once closed, so read it
    // together with IsOpened.
    int WindowIndex() const { return _id; }
    // Answers for the perk last passed to Open, and false before that.
    bool IsUnlocked() const;
    bool IsUnlocked(const UpgradeLevel& info) const;

    void OnAnyCharacterLevelUp(MetaEntity entity, int level) override;
    void OnAnyAddPerk(MetaEntity entity, const Engine::Ref<UpgradeLevel>& perk) override;

    // Receives the perk's description with its amount filled in; the perk's name goes to
    // labelText.
    Engine::Ref<Engine::Text> upgradeNameText;
    Engine::Ref<Engine::Text> labelText;

private:
    void OnDestroy() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<UpgradeTreeConfig> _treeConfig{this};
    Engine::Injected<PerksService> _perksService{this};
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Button> _button;
    int _id = -1;
    Engine::Ref<UpgradeLevel> _perk;
    Engine::Ref<UpgradeLevel> _previous;
    // The two events sit on separate entities, so each subscription has a handle of its own and
    // OnDestroy must release both.
    MetaEntity _levelUpListener;
    MetaEntity _perkListener;
};

/// The screen of permanent progress: the current character level's two perks, its progress, the three stat buttons,
/// and the popups that announce a level-up or a perk.
class UpgradeTreeWindow final : public Engine::Behaviour,
                                public Engine::IPressHandler,
                                public PerkLevelsListener,
                                public IAnyStoredResourcesListener,
                                public IAnyCharacterLevelUpListener,
                                public IAnyAddPerkListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    // Replaces the icon objects, so references taken from icons() before the call no longer
    // describe the row.
    void SetupProgress();
    // Changes numbers only and can be called at any time after injection; unset widgets are
    // skipped.
    void UpdateProgress();

    void OnAnyStoredResources(MetaEntity entity, const std::map<ResourceType, int>& values) override;
    void OnAnyCharacterLevelUp(MetaEntity entity, int level) override;
    void OnAnyAddPerk(MetaEntity entity, const Engine::Ref<UpgradeLevel>& perk) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;

    Engine::Ref<Engine::GameObject> iconTemplate;
    Engine::Ref<Engine::GameObject> lineConnectorTemplate;
    // Parent of the icons and the connector. Their order among its children sets the order in the
    // row.
    Engine::Ref<Engine::Transform> iconsParent;
    Engine::Ref<PerkDetailsPopup> detailsPopup;
    Engine::Ref<Engine::Slider> progressBar;
    Engine::Ref<LevelUpPopupWidget> levelUpPopup;
    Engine::Ref<RewardPopupWidget> rewardPopup;
    Engine::Ref<StatButtonWidget> attackStatButton;
    Engine::Ref<StatButtonWidget> defenceStatButton;
    Engine::Ref<StatButtonWidget> healthStatButton;
    Engine::Ref<Engine::Text> skillLevelsText;

    // The position in the list equals the icon's id. The list is empty when the config has no
    // level entries.
    const std::vector<Engine::Ref<PerkIcon>>& icons() const { return _icons; }

private:
    void OnDestroy() override;
    void OnPerkLevel() override { UpdateProgress(); }
    void OnWindowOpened(Common::GUI::Window& window);
    void OnWindowClosed(Common::GUI::Window& window);
    // Bound to each icon's onTap in SetupProgress, so it gets the icon itself and can read its id,
    // perk and button.
    void OnIconTapped(PerkIcon& icon);

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<Common::IObjectPoolService> _poolService{this};
    Engine::Injected<PerksService> _perksService{this};
    Engine::Injected<CharacterProgressionService> _progressionService{this};
    Engine::Injected<CharacterProgressionConfig> _progressionConfig{this};
    Engine::Injected<CharacterStatService> _statService{this};
    // Everything taken from the pool for the current row: the two icons, then the connector if
    // there is a template. The next SetupProgress gives it all back.
    std::vector<Engine::Ref<Engine::GameObject>> _createdObjects;
    std::vector<Engine::Ref<PerkIcon>> _icons;
    // The window wrapped around this object; it is kept so that OnDestroy can take the opened and
    // closed handlers off again.
    Engine::Ref<Common::GUI::Window> _window;
    MetaEntity _listener;
};

/// Opens its window when it is hidden and closes it when it shows.
class OpenCloseWindowButton final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;
    void OnClick();

    // While this is unset, clicks do nothing.
    Engine::Ref<Common::GUI::Window> window;

private:
    void Awake() override;
    void OnDestroy() override;

    // The button on this object or, failing that, one found among its children; it may be empty.
    Engine::Ref<Engine::Button> _button;
};

/// Buys a perk of the tree outright; no screen hands it a perk, so it stays idle.
class PlayerUpgradeTreeBuyButton final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;
    // Hands over the perk to sell and activates the object. Call it again after the balance or
    // perk levels change, since this class subscribes to no events.
    void UpdateState(const Engine::Ref<UpgradeLevel>& current);
    /// 0 owned, 1 not the next of its kind, 3 too dear, 4 on sale.
    int CheckAvailability() const;
    // Takes the price first and adds the perk only if the payment succeeds.
    void OnClick();
    bool IsUnlocked() const;

    Engine::Ref<Engine::Text> priceText;
    Engine::Color canAffordColor{1, 1, 1, 1};
    Engine::Color notAffordColor{1, 0, 0, 1};

private:
    void Awake() override;
    void OnDestroy() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<ResourceService> _resourceService{this};
    Engine::Injected<PerksService> _perksService{this};
    Engine::Injected<CharacterProgressionService> _progressionService{this};
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<UpgradeLevel> _perk;
};

/// Hidden for good: it hears the game start and the purchases, and shows nothing.
class UpgradeTreeAvailableArrow final : public Engine::Behaviour,
                                        public IAnyGameStateListener,
                                        public IAnyStoredResourcesListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyStoredResources(MetaEntity /*entity*/, const std::map<ResourceType, int>& /*values*/) override {}

    Engine::Ref<Common::GUI::Window> window;

private:
    void OnDestroy() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    // Holds the game-state subscription until Gameplay begins and the resource subscription from
    // then on, never both.
    MetaEntity _metaEntity;
    GameEntity _gameEntity;
};

} // namespace Kelmaro
