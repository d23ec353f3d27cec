#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <string_view>

class Contexts;

namespace Kelmaro::Common {
class IStorageService;
}

namespace Kelmaro {

/// The settings keys of the character level and its three stat levels.
struct CharacterProgressionKeys {
    static constexpr std::string_view CharacterLevel = "kel.characterLevel";
    static constexpr std::string_view AttackStat = "kel.characterAttckStat";
    static constexpr std::string_view DefenceStat = "kel.characterDefenceStat";
    static constexpr std::string_view HealthStat = "kel.characterHealthStat";
};

/// Loads the character's level and stat levels once, before the first frame.
class LoadCharacterProgressionSystem final : public Engine::Entities::IInitializeSystem, public Engine::Injectable {
public:
    explicit LoadCharacterProgressionSystem(Contexts& contexts);
    void Initialize() override;

private:
    Contexts& _contexts;
    Engine::Injected<Common::IStorageService> _storage{this};
};

/// Writes every change of the character's progress to the settings store; flushing is left to the save requests.
class SaveCharacterProgressionSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>,
                                             public Engine::Injectable {
public:
    explicit SaveCharacterProgressionSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity /*entity*/) const override { return true; }
    void Execute(std::span<const MetaEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<Common::IStorageService> _storage{this};
};

} // namespace Kelmaro
