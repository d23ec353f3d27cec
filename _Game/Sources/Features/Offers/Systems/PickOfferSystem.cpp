/*
 * Chooses the offer for the end of a level whenever the game state turns to game over. Execute
 * advances the place in the configured queue, asks IsValidSituation whether an offer may be made
 * at all, and lets Validated adapt the queued one to the player's keys, coins and ads. The outcome
 * is stored in the Meta context, where its queueIdx is the starting point of the next pick.
 */
#include "_Game/Sources/Features/Offers/Systems/PickOfferSystem.h"

#include "_Game/Sources/Features/Ads/Services/IAdService.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Offers/Components/OfferComponent.h"
#include "_Game/Sources/Features/Offers/Config/OffersConfig.h"
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"
#include "_Game/Sources/Features/Skins/Services/SkinService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"

namespace Kelmaro {

PickOfferSystem::PickOfferSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::GameState())), _contexts(contexts) {}

bool PickOfferSystem::Filter(MetaEntity entity) const {
    return entity.hasGameState() && entity.gameState().current == GameState::GameOver;
}

void PickOfferSystem::Execute(std::span<const MetaEntity> /*entities*/) {
    MetaContext& meta = _contexts.meta();
    const std::vector<OfferType>& queue = _config->offerQueue;
    // Without a stored offer the queue starts at 0; after that the index moves on by one and
    // wraps, so with three offers 2 is followed by 0. It moves even when the outcome is None. The
    // empty check prevents a modulo by zero.
    const int position =
        !meta.hasOffer() || queue.empty() ? 0 : (meta.offer().queueIdx + 1) % static_cast<int>(queue.size());
    // The queue is indexed only after IsValidSituation has ruled out an empty one.
    const OfferType offer = IsValidSituation() ? Validated(queue[static_cast<size_t>(position)]) : OfferType::None;
    meta.ReplaceOffer(offer, position);
}

bool PickOfferSystem::IsValidSituation() const {
    MetaContext& meta = _contexts.meta();
    return _config->offersEnabled && meta.hasCurrentDungeon() &&
           meta.currentDungeon().Number >= _config->minZoneForOffers && !_config->offerQueue.empty() &&
           meta.hasGameResult() && meta.gameResult().value == GameResult::Success;
}

OfferType PickOfferSystem::Validated(OfferType queued) const {
    // Exactly three keys put the chest room before whatever was queued, and the queued offer's
    // turn is still used up.
    if (_resourceService->GetAmount(ResourceType::Key) == 3) {
        return OfferType::ChestRoom;
    }
    switch (queued) {
    case OfferType::Present:
        return _adService->IsRewardedAvailable() ? OfferType::Present : OfferType::None;
    case OfferType::Shop: {
        const int coins = _resourceService->GetAmount(ResourceType::SoftCurrency);
        // The shop is dropped only if the coins fall short of both costs: with costs of 100 and
        // 300, 100 coins keep it.
        const bool affordsNone =
            coins < _skinService->GetSkinCost(Rarity::Common) && coins < _skinService->GetSkinCost(Rarity::Epic);
        return affordsNone ? OfferType::None : OfferType::Shop;
    }
    default:
        return queued;
    }
}

} // namespace Kelmaro
