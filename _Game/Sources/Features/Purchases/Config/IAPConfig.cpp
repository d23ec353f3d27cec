/*
 * Lists the fields of a store product, and the list of products that holds them, for the engine's
 * reflection.
 */
#include "_Game/Sources/Features/Purchases/Config/IAPConfig.h"

#include "Engine/Reflection/Fields.h"

namespace Kelmaro {

void IAPDefinition::Describe(Engine::Fields& fields) {
    fields.Add("iapName", iapName);
    // Zero is allowed and is also the default price.
    fields.Add("suggestedPrice", suggestedPrice).AtLeast(0);
    fields.Add("productId", productId).Tooltip("The store's identifier of the product.");
    fields.Add("productType", productType);
}

void IAPConfig::Describe(Engine::Fields& fields) {
    fields.Add("inAppConfig", inAppConfig);
}

} // namespace Kelmaro
