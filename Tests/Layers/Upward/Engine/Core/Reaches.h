#pragma once

#include "Engine/Core/Math.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"
#include <SDL.h>
