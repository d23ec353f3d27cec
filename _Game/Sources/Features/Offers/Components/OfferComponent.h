#pragma once

#include "Engine/Entities/IComponent.h"
#include "_Game/Sources/Features/Offers/Components/OfferType.h"

namespace Kelmaro {

/// The end-of-level offer picked last and its place in the offer queue.
struct OfferComponent final : Engine::Entities::IComponent {
    OfferType value = OfferType::None;
    int queueIdx = 0;
};

} // namespace Kelmaro
