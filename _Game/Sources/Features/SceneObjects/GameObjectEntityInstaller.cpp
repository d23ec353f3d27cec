/*
 * Binds each processor type under the IGameObjectEntity interface, and the lookup service through
 * a factory that gathers them all. The factory is registered before the processors, so it must not
 * run until the loop has bound them, or the service would lack some.
 */
#include "_Game/Sources/Features/SceneObjects/GameObjectEntityInstaller.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/SceneObjects/EntityProcessorService.h"
#include "_Game/Sources/Features/SceneObjects/Processors/ComponentProcessors.h"

namespace Kelmaro {

void GameObjectEntityInstaller::InstallBindings(Engine::Container& container) const {
    container.BindFactory<EntityProcessorService>([](Engine::Container& from) {
        const std::vector<IGameObjectEntity*> processors = from.ResolveAll<IGameObjectEntity>();
        return std::make_unique<EntityProcessorService>(processors);
    });
    ForEachProcessorType([&container]<class Processor>() { container.Bind<IGameObjectEntity, Processor>(); });
}

} // namespace Kelmaro
