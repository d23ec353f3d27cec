#pragma once

namespace Kelmaro {

/// A kind of end-of-level offer.
enum class OfferType {
    None = 0,
    Present = 1,
    NoAds = 2,
    Shop = 3,
    ChestRoom = 4,
    DefenderShop = 5,
};

} // namespace Kelmaro
