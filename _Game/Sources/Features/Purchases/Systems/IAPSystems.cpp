/*
 * Turns confirmed store purchases into currency. Each system reacts to confirmations in the meta
 * context, compares the product identifier with its own and credits a fixed amount through
 * ResourceService.
 */
#include "_Game/Sources/Features/Purchases/Systems/IAPSystems.h"

#include "_Game/Sources/Features/Purchases/Components/PurchaseComponents.h"
#include "_Game/Sources/Features/Purchases/Config/IAPConfig.h"
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"

namespace Kelmaro {

// The identifier is kept as a view, so its text must outlive the system; the constants of
// IAPConfig.h do.
ConfirmPackIAPSystem::ConfirmPackIAPSystem(Contexts& contexts, std::string_view productId, ResourceType currency,
                                           int amount)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::ConfirmIAP())),
      _productId(productId),
      _currency(currency),
      _amount(amount) {}

void ConfirmPackIAPSystem::Execute(std::span<const MetaEntity> entities) {
    // Several purchases may be confirmed in one step; each one is paid for.
    for (const MetaEntity& confirmed : entities) {
        // Both pack systems react to the same confirmations, so this comparison keeps a gem pack
        // from paying coins as well. Two coin packs confirmed together pay 2 x 10000 = 20000.
        if (confirmed.confirmIAP().value == _productId) {
            _resourceService->Add(_currency, _amount);
        }
    }
}

ConfirmSCPackIAPSystem::ConfirmSCPackIAPSystem(Contexts& contexts)
    : ConfirmPackIAPSystem(contexts, HugeCoinPackId, ResourceType::SoftCurrency, HugeCoinPackCoins) {}

ConfirmHCPackIAPSystem::ConfirmHCPackIAPSystem(Contexts& contexts)
    : ConfirmPackIAPSystem(contexts, HugeGemPackId, ResourceType::HardCurrency, HugeGemPackGems) {}

IAPSystems::IAPSystems(Contexts& contexts) : InjectableFeature("IAPSystems") {
    Add<ConfirmSCPackIAPSystem>(contexts);
    Add<ConfirmHCPackIAPSystem>(contexts);
}

} // namespace Kelmaro
