#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/Items/Config/SkillType.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"

#include <vector>

class Contexts;

namespace Engine {
class Container;
}

namespace Kelmaro {

class ItemConfig;

/// The run's bought items: the summed bonus of each kind and the copies of each item.
class SkillService final : public Engine::Injectable {
public:
    explicit SkillService(Contexts& contexts);

    /// Summed in single precision, in the group's order; 0 when no item of the kind is bought.
    float GetSkillBonus(SkillType type) const;
    int GetItemLevel(const ItemConfig& config) const;

private:
    Contexts& _contexts;
    Engine::Entities::Group<GameEntity>& _group;
    mutable std::vector<GameEntity> _buffer;
};

/// Binds the skill service, one for the container.
struct SkillInstaller {
    void InstallBindings(Engine::Container& container) const;
};

} // namespace Kelmaro
