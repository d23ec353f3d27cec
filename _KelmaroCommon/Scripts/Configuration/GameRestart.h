#pragma once

#include "Engine/Routines/Routine.h"
#include "_KelmaroCommon/Scripts/Collections/BetterEvent.h"

namespace Kelmaro::Common {

/// Starts the game over within the running application: every scene is unloaded, then the first scene loads.
class GameRestart {
public:
    /// Raised once every scene is unloaded and before the first loads again: the place to drop state that scenes
    /// share, such as the entity contexts. Subscribers last for one run of the application.
    static BetterEvent<>& Restarting();

    /// Owned by the application, since it outlives every scene. A failing step ends it, and is logged.
    static Engine::Routine Start();
};

} // namespace Kelmaro::Common
