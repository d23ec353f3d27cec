#include "_KelmaroCommon/Scripts/Configuration/ConfigurationTypes.h"

#include "_KelmaroCommon/Scripts/Configuration/ABTestConfigMap.h"

namespace Kelmaro::Common {

void RegisterConfigurationTypes(TypeRegistry& types) {
    types.Add<ABTestConfigMap, ConfigVariant, GameConfiguration>();
}

} // namespace Kelmaro::Common
