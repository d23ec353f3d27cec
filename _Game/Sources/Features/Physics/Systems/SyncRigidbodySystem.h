#pragma once

#include "Engine/Entities/Systems.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"

#include <vector>

class Contexts;

namespace Kelmaro {

/// Copies the position, rotation and velocity of each entity's 3D rigid body onto the entity.
class SyncRigidbodySystem final : public Engine::Entities::IExecuteSystem {
public:
    explicit SyncRigidbodySystem(Contexts& contexts);

    void Execute() override;

private:
    Engine::Entities::Group<GameEntity>& _group;
    std::vector<GameEntity> _buffer;
};

} // namespace Kelmaro
