#pragma once

#include "Engine/Entities/IComponent.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"

#include <map>

namespace Kelmaro {

/// Which board items have had their skills checked.
struct SkillsCheckComponent final : Engine::Entities::IComponent {
    std::map<GameEntity, bool> skillsCheckDict;
};

} // namespace Kelmaro
