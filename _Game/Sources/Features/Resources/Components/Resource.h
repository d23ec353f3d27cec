#pragma once

#include "_Game/Sources/Features/Resources/Components/ResourceType.h"

namespace Kelmaro {

/// An amount of one kind of currency.
struct Resource {
    ResourceType resourceType = ResourceType::SoftCurrency;
    int amount = 0;
};

} // namespace Kelmaro
