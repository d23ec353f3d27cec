/*
 * Moves the character's progress between the settings store and the Meta context. Loading fills
 * the component from four integers, and saving writes the same four back whenever the component
 * changes. Both sides use the keys of CharacterProgressionKeys, so a changed key would leave the
 * level stored under the old one unread.
 */
#include "_Game/Sources/Features/Progression/Systems/CharacterProgressionSystems.h"

#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"
#include "_KelmaroCommon/Scripts/Storage/StoredRange.h"

namespace Kelmaro {

LoadCharacterProgressionSystem::LoadCharacterProgressionSystem(Contexts& contexts) : _contexts(contexts) {}

void LoadCharacterProgressionSystem::Initialize() {
    using Keys = CharacterProgressionKeys;
    // Replaced rather than set, so that pipelines initialised again over the same contexts reload in place.
    const auto level = [this](std::string_view key) {
        // Levels are asked for from 0 up to a fixed maximum: a negative character level would
        // become an invalid table index, and a huge one would make the loop in GetStatValue run
        // very long.
        return Common::GetIntWithin(*_storage, key, 0, 0, Common::LargestStoredLevel);
    };
    _contexts.meta().ReplaceCharacterProgression(level(Keys::CharacterLevel), level(Keys::AttackStat),
                                                 level(Keys::DefenceStat), level(Keys::HealthStat));
}

SaveCharacterProgressionSystem::SaveCharacterProgressionSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::CharacterProgression())), _contexts(contexts) {}

void SaveCharacterProgressionSystem::Execute(std::span<const MetaEntity> /*entities*/) {
    using Keys = CharacterProgressionKeys;
    // Reads the component as it stands now and not the collected entities, so an upgrade that
    // replaces it twice, as a level-up does, is stored with its final values.
    const CharacterProgressionComponent& progression = _contexts.meta().characterProgression();
    _storage->SetInt(Keys::CharacterLevel, progression.characterLevel);
    _storage->SetInt(Keys::AttackStat, progression.attackStatLevel);
    _storage->SetInt(Keys::DefenceStat, progression.defenceStatLevel);
    _storage->SetInt(Keys::HealthStat, progression.healthStatLevel);
}

} // namespace Kelmaro
