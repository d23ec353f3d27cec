/*
 * Groups the loading and saving of the character's progress into one feature and binds the two
 * services, which go together because CharacterProgressionService has CharacterStatService
 * injected.
 */
#include "_Game/Sources/Features/Progression/CharacterProgressionSystem.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/Progression/Services/CharacterProgressionServices.h"
#include "_Game/Sources/Features/Progression/Systems/CharacterProgressionSystems.h"

namespace Kelmaro {

CharacterProgressionSystem::CharacterProgressionSystem(Contexts& contexts)
    : InjectableFeature("CharacterProgressionSystem") {
    Add<LoadCharacterProgressionSystem>(contexts);
    Add<SaveCharacterProgressionSystem>(contexts);
}

void CharacterProgressionInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind<CharacterStatService>();
    container.Bind<CharacterProgressionService>();
}

} // namespace Kelmaro
