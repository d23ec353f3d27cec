#include "Engine/Core/Math.h"
#include "_Game/Sources/Core/GameTypes.h"
#include <box2d/box2d.h>
