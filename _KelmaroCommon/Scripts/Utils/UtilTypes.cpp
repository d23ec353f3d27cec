#include "_KelmaroCommon/Scripts/Utils/UtilTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_KelmaroCommon/Scripts/Utils/CipherSettings.h"

namespace Kelmaro::Common {

void RegisterUtilTypes(Engine::TypeRegistry& types) {
    types.Add<CipherSettings>();
}

} // namespace Kelmaro::Common
