/*
 * Announces a finished cloud save through a flag on a Meta entity, and makes a new entity for
 * every call.
 */
#include "_Game/Sources/Features/Save/Services/SaveService.h"

#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

SaveService::SaveService(Contexts& contexts) : _contexts(contexts) {}

void SaveService::SetCloudSaveComplete() {
    _contexts.meta().CreateEntity().flagCloudSaveSyncCompleted(true);
}

} // namespace Kelmaro
