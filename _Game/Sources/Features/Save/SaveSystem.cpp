/*
 * Groups the reactive system that answers save requests, built on the contexts passed in.
 */
#include "_Game/Sources/Features/Save/SaveSystem.h"

#include "_Game/Sources/Features/Save/Systems/HandleSaveRequestSystem.h"

namespace Kelmaro {

SaveSystem::SaveSystem(Contexts& contexts) : InjectableFeature("SaveSystem") {
    Add<HandleSaveRequestSystem>(contexts);
}

} // namespace Kelmaro
