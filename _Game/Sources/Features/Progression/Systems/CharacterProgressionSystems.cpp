#include "_Game/Sources/Features/Progression/Systems/CharacterProgressionSystems.h"

#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

namespace Kelmaro {

LoadCharacterProgressionSystem::LoadCharacterProgressionSystem(Contexts& contexts) : _contexts(contexts) {}

void LoadCharacterProgressionSystem::Initialize() {
    using Keys = CharacterProgressionKeys;
    // Replaced rather than set, so that pipelines initialised again over the same contexts reload in place.
    _contexts.meta().ReplaceCharacterProgression(
        _storage->GetInt(Keys::CharacterLevel, 0), _storage->GetInt(Keys::AttackStat, 0),
        _storage->GetInt(Keys::DefenceStat, 0), _storage->GetInt(Keys::HealthStat, 0));
}

SaveCharacterProgressionSystem::SaveCharacterProgressionSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::CharacterProgression())), _contexts(contexts) {}

void SaveCharacterProgressionSystem::Execute(std::span<const MetaEntity> /*entities*/) {
    using Keys = CharacterProgressionKeys;
    const CharacterProgressionComponent& progression = _contexts.meta().characterProgression();
    _storage->SetInt(Keys::CharacterLevel, progression.characterLevel);
    _storage->SetInt(Keys::AttackStat, progression.attackStatLevel);
    _storage->SetInt(Keys::DefenceStat, progression.defenceStatLevel);
    _storage->SetInt(Keys::HealthStat, progression.healthStatLevel);
}

} // namespace Kelmaro
