#include "_Game/Sources/Features/Dungeon/DungeonSystems.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/Dungeon/Services/DungeonService.h"
#include "_Game/Sources/Features/Dungeon/Systems/DungeonSystems.h"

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
}

} // namespace Kelmaro
