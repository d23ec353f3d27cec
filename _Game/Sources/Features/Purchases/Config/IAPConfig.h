#pragma once

#include "Engine/Content/Asset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Kelmaro {

/// The store's kinds of product.
enum class ProductType {
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

/// One store product as the game describes it.
struct IAPDefinition {
    void Describe(Engine::Fields& fields);

    std::string iapName;
    float suggestedPrice = 0;
    std::string productId;
    ProductType productType = ProductType::Consumable;
};

/// The store products that a store integration would offer.
class IAPConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    /// Kept for the editor's button; the products are data and need no setting up.
    void Setup() {}
    void SetupSettings() {}

    std::vector<IAPDefinition> inAppConfig;
};

/// The products that the crediting systems know.
inline constexpr std::string_view HugeCoinPackId = "com.nimbrelworks.plonkyhopper.huge_coin_pack";
inline constexpr std::string_view HugeGemPackId = "com.nimbrelworks.plonkyhopper.huge_gem_pack";
inline constexpr int HugeCoinPackCoins = 10000;
inline constexpr int HugeGemPackGems = 1000;

} // namespace Kelmaro
