#pragma once

#include "_Game/Sources/Features/Resources/Components/ResourceType.h"

namespace Engine {
class Fields;
} // namespace Engine

namespace Kelmaro {

/// An amount of one kind of currency.
struct Resource {
    void Describe(Engine::Fields& fields);

    ResourceType resourceType = ResourceType::SoftCurrency;
    int amount = 0;
};

} // namespace Kelmaro
