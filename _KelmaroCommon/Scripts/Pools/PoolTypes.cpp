/*
 * Adds three pool types to the registry passed in, and keeps no state of its own.
 */
#include "_KelmaroCommon/Scripts/Pools/PoolTypes.h"

#include "_KelmaroCommon/Scripts/Pools/DespawnAfer.h"
#include "_KelmaroCommon/Scripts/Pools/ObjectPoolInstaller.h"
#include "_KelmaroCommon/Scripts/Pools/PrewarmConfig.h"

namespace Kelmaro::Common {

void RegisterPoolTypes(TypeRegistry& types) {
    types.Add<DespawnAfer, ObjectPoolInstaller, PrewarmConfig>();
}

} // namespace Kelmaro::Common
