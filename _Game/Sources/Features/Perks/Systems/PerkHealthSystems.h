#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Kelmaro {

class CharacterProgressionService;
class SimpleUpgradesService;
class SkillService;

/// Raises the player's health at once when a health perk or the flat health upgrade is bought during a run.
class UpgradeHealthSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
public:
    explicit UpgradeHealthSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity entity) const override {
        return entity.hasHealthBoostLevel() || entity.hasSimpleUpgradeMaxHealth();
    }
    void Execute(std::span<const MetaEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<CharacterProgressionService> _progressionService{this};
    Engine::Injected<SkillService> _skillService{this};
    Engine::Injected<SimpleUpgradesService> _upgradesService{this};
};

} // namespace Kelmaro
