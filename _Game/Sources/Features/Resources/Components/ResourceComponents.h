#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Entities/IComponent.h"
#include "_Game/Sources/Features/Resources/Components/Resource.h"
#include "_Game/Sources/Features/Resources/Components/ResourceType.h"

#include <map>

namespace Engine {
class Transform;
} // namespace Engine

namespace Kelmaro {

/// Where the soft-currency label sits on screen, the target of the coin flights.
struct CoinsLabelComponent final : Engine::Entities::IComponent {
    Engine::Ref<Engine::Transform> value;
};

/// Asks for the run's currency to be banked.
struct CollectRoundResourcesRequestComponent final : Engine::Entities::IComponent {};

/// Where the game-currency label sits on screen, the target of the game-currency flights.
struct GameCurrencyLabelComponent final : Engine::Entities::IComponent {
    Engine::Ref<Engine::Transform> value;
};

/// An amount of one currency, such as the one a bubble or collectible carries.
struct ResourceComponent final : Engine::Entities::IComponent {
    Resource value;
};

/// What the run's rerolls have cost, per currency.
struct RoundRerollExpenses final : Engine::Entities::IComponent {
    std::map<ResourceType, int> values;
};

/// What the current run has gathered, per currency.
struct RoundResourcesComponent final : Engine::Entities::IComponent {
    std::map<ResourceType, int> values;
};

/// The banked amount of each currency.
struct StoredResourcesComponent final : Engine::Entities::IComponent {
    std::map<ResourceType, int> values;
};

} // namespace Kelmaro
