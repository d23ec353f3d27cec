#pragma once

#include "Engine/Content/Asset.h"
#include "_Game/Sources/Features/Offers/Components/OfferType.h"

#include <vector>

namespace Kelmaro {

/// Whether and from where on the end of a level makes an offer, and the offers in the order they take turns.
class OffersConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    bool offersEnabled = false;
    /// The dungeon position from which offers are made.
    int minZoneForOffers = 0;
    std::vector<OfferType> offerQueue;
};

} // namespace Kelmaro
