#pragma once

#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"

namespace Kelmaro {

/// Gives a board item's entity its bonus points, starting from none.
class AddBonusPoints final : public Engine::Behaviour, public IGameObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
};

} // namespace Kelmaro
