/*
 * Holds the purchase buttons' field lists and their small reactions to scene events; none of them
 * starts a purchase.
 */
#include "_Game/Sources/Features/Purchases/Views/PurchaseButtons.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/Purchases/Config/ProductIdAttribute.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

namespace Kelmaro {

void IAPBuyButton::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("iap", iap).Tooltip("The store's product identifier.").Mark(ProductIdAttribute{"Product"});
    fields.Add("canvas", canvas);
    fields.Add("reward", reward);
    fields.Add("closeBtn", closeBtn);
    fields.Add("button", button);
    fields.Add("label", label);
}

void RestorePurchasesButton::Awake() {
    // An object without a Button is left alone rather than treated as an error.
    if (const Engine::Ref<Engine::Button> button = GetComponent<Engine::Button>()) {
        button->onClick.Add(this, [] {});
    }
}

} // namespace Kelmaro

namespace Gravlo::Pluma::Components {

void GravloBuyButton::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("inAppWindow", inAppWindow);
    fields.Add("cancelButton", cancelButton);
    fields.Add("buyButton", buyButton);
    fields.Add("tag", tag);
    fields.Add("bundleId", bundleId);
    fields.Add("button", button);
}

void GravloBuyButton::OnEnable() {
    // The exchange returns the old flag and sets it in one go. On the first enable it yields false
    // and the object is hidden; on a later enable it yields true, so an object switched on again
    // stays visible.
    if (!std::exchange(_hidden, true)) {
        gameObject()->SetActive(false);
    }
}

} // namespace Gravlo::Pluma::Components
