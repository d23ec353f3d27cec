#pragma once

#include "Engine/Routines/Routine.h"

namespace Kelmaro {

/// Starts the game again in this process: unloads every scene, one after the other, drops the entity contexts and
/// loads the first scene. The routine belongs to the application, since it outlives every scene.
Engine::Routine RestartGame();

} // namespace Kelmaro
