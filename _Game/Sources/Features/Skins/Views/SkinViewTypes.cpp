/*
 * Puts the behaviours declared in SkinViews.h into the engine's type registry, those with code of
 * their own first and then the shop pieces; a new behaviour needs adding here too.
 */
#include "_Game/Sources/Features/Skins/Views/SkinViewTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_Game/Sources/Features/Skins/Views/SkinViews.h"

namespace Kelmaro {

void RegisterSkinViewTypes(Engine::TypeRegistry& types) {
    types.Add<SkinBehaviour, CurrentSkinPreview, ItemTokensView, ChestSectionFooter>();
    types
        .Add<ShopPurchaseButton, IAPResourceShopButton, ResourceShopButton, RVShopButton, SelectShopPage, ShopFooter>();
    types.Add<ShopItemView, ShopItemView3D, ShopPageView, UnlockRandomSkinAnimator>();
}

} // namespace Kelmaro
