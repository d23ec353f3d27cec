/*
 * Makes LoggerParameters known to the type registry, the only logging class registered here.
 */
#include "_KelmaroCommon/Scripts/Logging/LoggingTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_KelmaroCommon/Scripts/Logging/LoggerParameters.h"

namespace Kelmaro::Common {

void RegisterLoggingTypes(Engine::TypeRegistry& types) {
    types.Add<LoggerParameters>();
}

} // namespace Kelmaro::Common
