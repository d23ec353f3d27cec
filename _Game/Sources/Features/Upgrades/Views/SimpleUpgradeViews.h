#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyAttackBoostLevelListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyHealthBoostLevelListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnySimpleUpgradeBaseDamageListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnySimpleUpgradeMaxHealthListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyStoredResourcesListener.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <map>

class Contexts;

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Kelmaro::Common::GUI {
class Window;
}

namespace Kelmaro {

class PerksService;
class PlayerConfig;
class ResourceService;
class SimpleUpgradesService;

/// Buys the next level of one flat upgrade with soft currency, and shows its price or that the table is full.
class SimpleUpgradeButton : public Engine::Behaviour, public IAnyStoredResourcesListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void Click();
    void Refresh();
    void OnAnyStoredResources(MetaEntity entity, const std::map<ResourceType, int>& values) override;

    Engine::Ref<Engine::Text> priceLabel;
    Engine::Ref<Engine::Image> priceIcon;

protected:
    virtual int NextPrice() const = 0;
    virtual bool IsMaxed() const = 0;
    virtual void RaiseLevel() = 0;

    Engine::Injected<SimpleUpgradesService> _upgradesService{this};
    Engine::Injected<ResourceService> _resourceService{this};
    Engine::Injected<Contexts> _contexts{this};

private:
    void OnDestroy() override;
    void OnWindowOpened(Common::GUI::Window& window);
    /// Both levels are loaded before the first frame; a view made earlier waits for them.
    bool CanRead() const;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Common::GUI::Window> _window;
    MetaEntity _listener;
};

/// The buy button of the maximum-health upgrade.
class SimpleUpgradeHealthButton final : public SimpleUpgradeButton {
private:
    int NextPrice() const override;
    bool IsMaxed() const override;
    void RaiseLevel() override;
};

/// The buy button of the base-damage upgrade.
class SimpleUpgradeDamageButton final : public SimpleUpgradeButton {
private:
    int NextPrice() const override;
    bool IsMaxed() const override;
    void RaiseLevel() override;
};

/// The maximum health that the next run starts with, shown in the menu.
class PlayerMaxHealthLabel final : public Engine::Behaviour,
                                   public IAnyGameStateListener,
                                   public IAnySimpleUpgradeMaxHealthListener,
                                   public IAnyHealthBoostLevelListener {
public:
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnySimpleUpgradeMaxHealth(MetaEntity entity, int level) override;
    void OnAnyHealthBoostLevel(MetaEntity entity, int value) override;
    void Refresh();

private:
    void OnDestroy() override;
    void EnterMainMenu();

    Engine::Ref<Engine::Text> _text;
    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<PlayerConfig> _playerConfig{this};
    Engine::Injected<SimpleUpgradesService> _upgradesService{this};
    Engine::Injected<PerksService> _perksService{this};
    MetaEntity _stateListener;
    /// Made once: the Meta context outlives every run, so its listeners would pile up if made at each menu entry.
    MetaEntity _upgradeListener;
};

/// The damage that the next run starts with, shown in the menu.
class SimpleBaseDamageUpgradeLabel final : public Engine::Behaviour,
                                           public IAnySimpleUpgradeBaseDamageListener,
                                           public IAnyAttackBoostLevelListener {
public:
    void Init() override;
    void OnAnySimpleUpgradeBaseDamage(MetaEntity entity, int level) override;
    void OnAnyAttackBoostLevel(MetaEntity entity, int value) override;
    void Refresh();

private:
    void OnDestroy() override;

    Engine::Ref<Engine::Text> _text;
    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<PlayerConfig> _playerConfig{this};
    Engine::Injected<SimpleUpgradesService> _upgradesService{this};
    Engine::Injected<PerksService> _perksService{this};
    MetaEntity _damageListener;
    MetaEntity _boostListener;
};

/// A mark on the upgrades tab while the player can pay for a flat upgrade that is not yet full.
class UpgradeTabNotification final : public Engine::Behaviour, public IAnyStoredResourcesListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyStoredResources(MetaEntity entity, const std::map<ResourceType, int>& values) override;

    /// The tab is the flat upgrades' one; on any other tab the mark stays hidden.
    bool simpleUpgrades = false;
    Engine::Ref<Engine::GameObject> mark;

private:
    void OnDestroy() override;
    void Evaluate(const std::map<ResourceType, int>& stored);

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<SimpleUpgradesService> _upgradesService{this};
    MetaEntity _listener;
};

} // namespace Kelmaro
