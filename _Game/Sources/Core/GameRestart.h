#pragma once

#include "Engine/Routines/Routine.h"

namespace Kelmaro {

/// Makes every restart of the game, also the one of the debug console, drop the entity contexts once the scenes are
/// unloaded, so that the next boot wires a fresh holder. Once per application is enough; later calls do nothing.
void DropContextsOnRestart();

/// Starts the game again in this process: unloads every scene, one after the other, drops the entity contexts and
/// loads the first scene. The routine belongs to the application, since it outlives every scene.
Engine::Routine RestartGame();

} // namespace Kelmaro
