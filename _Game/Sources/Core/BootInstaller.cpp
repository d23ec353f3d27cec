/*
 * Binds the shared contexts, storage, game state and the frame timer. CoreInstaller repeats the
 * first three for its own container but does not bind FrameTimer itself, which GameController
 * needs injected.
 */
#include "_Game/Sources/Core/BootInstaller.h"

#include "_Game/Sources/Core/FrameTimer.h"
#include "_Game/Sources/Features/GameState/GameStateInstaller.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_KelmaroCommon/Scripts/Storage/StorageInstaller.h"

namespace Kelmaro {

void BootInstaller::InstallBindings(Engine::Container& container) {
    container.BindInstance(Contexts::sharedInstance());
    container.Install<Common::StorageInstaller>();
    container.Install<GameStateInstaller>();
    container.Bind<FrameTimer>();
}

} // namespace Kelmaro
