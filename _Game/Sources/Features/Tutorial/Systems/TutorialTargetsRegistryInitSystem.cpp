/*
 * Puts an empty registry component into the Meta context at initialization, so that later code
 * finds a registry to fill.
 */
#include "_Game/Sources/Features/Tutorial/Systems/TutorialTargetsRegistryInitSystem.h"

#include "_Game/Sources/Features/Tutorial/Components/TutorialComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

void TutorialTargetsRegistryInitSystem::Initialize() {
    _contexts.meta().ReplaceTutorialTargetsRegistry({});
}

} // namespace Kelmaro
