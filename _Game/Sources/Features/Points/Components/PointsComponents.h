#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Entities/IComponent.h"

namespace Engine {
class GameObject;
} // namespace Engine

namespace Kelmaro {

/// Base points of a cell item.
struct BasePointsComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// Bonus points of a board item, with whether to animate the change and whether a gate multiplied them.
struct BonusPointsComponent final : Engine::Entities::IComponent {
    int value = 0;
    bool allowAnimation = false;
    int lastBonus = 0;
    bool multiplied = false;
};

/// Asks for the collected points to be counted.
struct CollectPointsRequestComponent final : Engine::Entities::IComponent {};

/// Asks for the points to be shown.
struct ShowPointsRequestComponent final : Engine::Entities::IComponent {};

/// Points of the current count.
struct TotalPointsComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// The object of the total-points label.
struct TotalPointsLabelComponent final : Engine::Entities::IComponent {
    Engine::Ref<Engine::GameObject> go;
};

/// Points summed over the counts.
struct TotalRoundPointsComponent final : Engine::Entities::IComponent {
    int value = 0;
};

} // namespace Kelmaro
