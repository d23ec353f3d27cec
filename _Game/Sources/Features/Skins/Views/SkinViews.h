#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/Skins/Config/SkinConfigs.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCurrentSkinListener.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kelmaro::Common {
class IObjectPoolService;
namespace GUI {
class Window;
}
} // namespace Kelmaro::Common

namespace Kelmaro {

class ResourceService;
class SkinService;

/// Dresses its object in the look of the current skin (the default one while none is chosen), and changes it whenever
/// another skin is worn.
class SkinBehaviour final : public Engine::Behaviour, public IAnyCurrentSkinListener {
public:
    void Init() override;
    void ChangeSkin(const Engine::Ref<Skin>& skin);
    void OnAnyCurrentSkin(MetaEntity entity, const Engine::Ref<Skin>& value) override;

    Engine::Ref<Engine::GameObject> wornLook() const { return _look; }

private:
    void OnDestroy() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<SkinService> _skinService{this};
    Engine::Ref<Engine::GameObject> _look;
    MetaEntity _listener;
};

/// Shows the current skin's menu look under its pivot while its window is open.
class CurrentSkinPreview final : public Engine::Behaviour, public IAnyCurrentSkinListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void SetSkin(const Engine::Ref<Skin>& skin);
    void OnAnyCurrentSkin(MetaEntity entity, const Engine::Ref<Skin>& value) override;
    /// No event calls it.
    void OnAnyCurrentDefenderSkin(MetaEntity entity, const Engine::Ref<Skin>& skin);

    Engine::Ref<Engine::GameObject> pivot;

private:
    void OnDestroy() override;
    void OnWindowOpened(Common::GUI::Window& window);
    void OnWindowClosed(Common::GUI::Window& window);

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<Common::IObjectPoolService> _poolService{this};
    Engine::Injected<SkinService> _skinService{this};
    Engine::Ref<Engine::Transform> _pivotTransform;
    int _uiLayer = 0;
    Engine::Ref<Common::GUI::Window> _window;
    MetaEntity _listener;
};

/// How many of its tokens a locked skin of one rarity has gathered.
class ItemTokensView : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    virtual void SetSkin(const Engine::Ref<Skin>& skin);
    virtual void TryRefresh();
    virtual void Refresh();
    bool IsActive() const;

    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Image> progressImage;
    Rarity rarity = Rarity::Epic;

private:
    Engine::Injected<SkinService> _skinService{this};
    Engine::Ref<Skin> _skin;
};

/// The foot of the shop's chest section: a hint while fewer than three keys are held, the chest room once they are.
class ChestSectionFooter final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void Refresh();

    Engine::Ref<Engine::GameObject> noKeys;
    Engine::Ref<Engine::GameObject> chestRoomButton;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnWindowOpened(Common::GUI::Window& window);

    Engine::Injected<ResourceService> _resourceService{this};
    Engine::Ref<Common::GUI::Window> _window;
};

// Pieces of the shop that have no behaviour of their own.

/// A shop button.
class ShopPurchaseButton : public Engine::Behaviour {};
/// A shop button paid with real money.
class IAPResourceShopButton final : public ShopPurchaseButton {};
/// A shop button paid with a currency.
class ResourceShopButton final : public ShopPurchaseButton {};
/// A shop button paid with a watched video.
class RVShopButton final : public ShopPurchaseButton {};
/// Chooses a page of the shop.
class SelectShopPage final : public Engine::Behaviour {};
/// The foot of a shop page.
class ShopFooter final : public Engine::Behaviour {};
/// One item of the shop.
class ShopItemView : public Engine::Behaviour {};
/// One item of the shop shown as a model.
class ShopItemView3D final : public ShopItemView {
public:
    void OnAnyCurrentSkin(MetaEntity /*entity*/, const Engine::Ref<Skin>& /*value*/) {}
    void OnCurrentSkin(MetaEntity /*entity*/, const Engine::Ref<Skin>& /*value*/) {}
};
/// One page of the shop.
class ShopPageView final : public Engine::Behaviour {};
/// The animation of a random unlock.
class UnlockRandomSkinAnimator final : public Engine::Behaviour {};

} // namespace Kelmaro
