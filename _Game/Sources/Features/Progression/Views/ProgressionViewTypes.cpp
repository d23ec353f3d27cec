/*
 * Makes the upgrade screen's widgets known to the type registry. DelayedClosePopup is not among
 * them, as it serves as the base of the level-up and reward popups.
 */
#include "_Game/Sources/Features/Progression/Views/ProgressionViewTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_Game/Sources/Features/Progression/Views/ProgressionViews.h"
#include "_Game/Sources/Features/Progression/Views/UpgradeTreeViews.h"

namespace Kelmaro {

void RegisterProgressionViewTypes(Engine::TypeRegistry& types) {
    types.Add<StatButtonWidget, BuyStatIndicatorWidget, LevelUpPopupWidget, RewardPopupWidget>();
    types.Add<UpgradeTreeWindow, PerkIcon, PerkDetailsPopup, OpenCloseWindowButton, PlayerUpgradeTreeBuyButton,
              UpgradeTreeAvailableArrow>();
}

} // namespace Kelmaro
