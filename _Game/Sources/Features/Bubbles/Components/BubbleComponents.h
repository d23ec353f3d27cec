#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Entities/IComponent.h"

namespace Kelmaro {

class BubbleTypeConfig;

/// The bubble takes one more hit to pop.
struct BubbleArmorComponent final : Engine::Entities::IComponent {};

/// Makes the entity a bubble of the given kind.
struct BubbleComponent final : Engine::Entities::IComponent {
    Engine::Ref<BubbleTypeConfig> config;
};

/// The catcher zone that collects falling bubbles and stops shurikens.
struct BubblePointsCollectorComponent final : Engine::Entities::IComponent {};

/// Asks for the wave's bubble set to be made again.
struct BubbleResetRequestComponent final : Engine::Entities::IComponent {};

/// The bubble set on the board now.
struct BubbleSetComponent final : Engine::Entities::IComponent {};

/// Where bubble sets are made.
struct BubbleSpawnerComponent final : Engine::Entities::IComponent {};

/// The bubble may be chosen as the one that resets the set.
struct PossibleResetItemComponent final : Engine::Entities::IComponent {};

/// The bubble that resets the set when hit.
struct ResetItemComponent final : Engine::Entities::IComponent {};

} // namespace Kelmaro
