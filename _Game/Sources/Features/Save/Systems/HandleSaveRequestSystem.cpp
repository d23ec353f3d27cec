#include "_Game/Sources/Features/Save/Systems/HandleSaveRequestSystem.h"

#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

namespace Kelmaro {

HandleSaveRequestSystem::HandleSaveRequestSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::SaveRequest())), _contexts(contexts) {}

void HandleSaveRequestSystem::Execute(std::span<const MetaEntity> /*entities*/) {
    // The flag lives on one entity at most, so however many raised it, the store is written once.
    _storageService->Save();
    _contexts.meta().flagSaveRequest(false);
}

} // namespace Kelmaro
