#include "_Game/Sources/Core/GameRestart.h"

#include "Engine/Core/PerApplication.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_KelmaroCommon/Scripts/Configuration/GameRestart.h"

namespace Kelmaro {
namespace {

struct RestartHook {
    bool isSubscribed = false;
};

} // namespace

void DropContextsOnRestart() {
    RestartHook& hook = Engine::PerApplication<RestartHook>();
    if (!hook.isSubscribed) {
        // Only once the scenes are gone: their views and systems let go of their entities as they unload.
        Common::GameRestart::Restarting().Add([] { Contexts::sharedInstance(nullptr); });
        hook.isSubscribed = true;
    }
}

Engine::Routine RestartGame() {
    DropContextsOnRestart();
    return Common::GameRestart::Start();
}

} // namespace Kelmaro
