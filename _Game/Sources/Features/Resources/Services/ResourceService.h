#pragma once

#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/Resources/Components/Resource.h"

class Contexts;

namespace Kelmaro {

/// Reads, pays and grants the amounts of each currency that the player owns between runs.
class ResourceService final : public Engine::Injectable {
public:
    explicit ResourceService(Contexts& contexts);

    int GetAmount(ResourceType type) const;
    bool HasAmount(ResourceType type, int amount) const;
    bool HasAmount(Resource worth) const;

    /// Changes the owned amount and replaces the stored amounts, which saves them at the next fixed step.
    void Add(ResourceType currency, int amount);
    void Add(Resource value);
    /// Takes the amount without a check: the owned amount may go below zero. Buying goes through TryPurchase.
    void Substract(ResourceType currencyType, int amount);
    void Substract(Resource value);

    /// Pays the price when the owned amount covers it; otherwise changes nothing.
    bool TryPurchase(Resource resource);
    bool TryPurchase(ResourceType resType, int amount);

private:
    Contexts& _contexts;
};

} // namespace Kelmaro
