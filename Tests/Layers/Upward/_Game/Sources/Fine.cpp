#include "Engine/Core/Math.h"
#include "_Game/Sources/Core/GameTypes.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"
#include <vector>
