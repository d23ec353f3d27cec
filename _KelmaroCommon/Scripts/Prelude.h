#pragma once

// What nearly every behaviour, asset and service of the framework and the game needs.

#include "Engine/Content/Asset.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/Behaviour.h"

namespace Kelmaro {
using namespace Engine;
}

namespace KelmaroCommon {
using namespace Engine;
}
