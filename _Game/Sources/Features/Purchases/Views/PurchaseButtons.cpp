#include "_Game/Sources/Features/Purchases/Views/PurchaseButtons.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Text.h"

namespace Kelmaro {

void IAPBuyButton::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("iap", iap).Tooltip("The store's product identifier.");
    fields.Add("canvas", canvas);
    fields.Add("reward", reward);
    fields.Add("closeBtn", closeBtn);
    fields.Add("button", button);
    fields.Add("label", label);
}

void RestorePurchasesButton::Awake() {
    if (const Engine::Ref<Engine::Button> button = GetComponent<Engine::Button>()) {
        button->onClick.Add(this, [] {});
    }
}

void GravloBuyButton::OnEnable() {
    if (!std::exchange(_hidden, true)) {
        gameObject()->SetActive(false);
    }
}

} // namespace Kelmaro
