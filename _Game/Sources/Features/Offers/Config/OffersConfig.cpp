/*
 * Lists the offer settings as named fields, with tooltips that explain the dungeon threshold and
 * the turn-taking of the queue.
 */
#include "_Game/Sources/Features/Offers/Config/OffersConfig.h"

#include "Engine/Reflection/Fields.h"

namespace Kelmaro {

void OffersConfig::Describe(Engine::Fields& fields) {
    fields.Add("offersEnabled", offersEnabled);
    fields.Add("minZoneForOffers", minZoneForOffers).Tooltip("Offers start once the dungeon number reaches it.");
    fields.Add("offerQueue", offerQueue).Tooltip("One offer per finished level, in turn.");
}

} // namespace Kelmaro
