/*
 * Puts together the systems that run levels and binds the service they share.
 */
#include "_Game/Sources/Features/Dungeon/DungeonSystems.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/Dungeon/Services/DungeonService.h"
#include "_Game/Sources/Features/Dungeon/Systems/DungeonSystems.h"

#include <memory>

namespace Kelmaro {

DungeonSystems::DungeonSystems(Contexts& contexts) : InjectableFeature("DungeonSystems") {
    Add<LoadDungeonSystem>(contexts);
    Add<WaveProgressionSystem>(contexts);
    Add<FadeDungeonAfterVacuumSystem>(contexts);
    Add<RemoveGameSceneSystem>(contexts);
    Add<SaveDungeonSystem>(contexts);
    Add<LevelAttemptResetSystem>(contexts);
    Add<LevelAttemptSystem>(contexts);
}

void DungeonInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind<DungeonService>();
    // The views ask the same instance through the narrower contract; the container owns it once.
    container.BindFactory<IDungeonProgress>([](Engine::Container& from) {
        // The empty owner makes this pointer refer to the service without owning it, so releasing
        // it destroys nothing. It therefore must not be used after the container has destroyed the
        // service.
        return std::shared_ptr<DungeonService>(std::shared_ptr<void>(), &from.Resolve<DungeonService>());
    });
}

} // namespace Kelmaro
