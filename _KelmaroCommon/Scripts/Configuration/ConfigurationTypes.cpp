/*
 * Registers the configuration assets, the A/B test map and its installer with the type registry.
 */
#include "_KelmaroCommon/Scripts/Configuration/ConfigurationTypes.h"

#include "_KelmaroCommon/Scripts/Configuration/ABTestInstaller.h"

namespace Kelmaro::Common {

void RegisterConfigurationTypes(TypeRegistry& types) {
    types.Add<ABTestConfigMap, ABTestInstaller, ConfigVariant, GameConfiguration>();
}

} // namespace Kelmaro::Common
