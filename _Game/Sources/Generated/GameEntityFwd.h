#pragma once

// A component that holds a Game entity needs the complete handle. The entity's header includes no such component,
// so including it from one closes no cycle.
#include "_Game/Sources/Generated/Game/GameEntity.h"
