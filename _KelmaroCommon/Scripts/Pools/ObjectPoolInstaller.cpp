/*
 * Binds two services to the one pool interface, the screen one under an id and the default one
 * without.
 */
#include "_KelmaroCommon/Scripts/Pools/ObjectPoolInstaller.h"

#include "_KelmaroCommon/Scripts/Pools/ObjectPoolManager.h"
#include "_KelmaroCommon/Scripts/Pools/WorldUIPoolService.h"

namespace Kelmaro::Common {

void ObjectPoolInstaller::Describe(Fields& fields) {
    fields.Add("objectPoolRoot", objectPoolRoot).Required();
}

void ObjectPoolInstaller::InstallBindings(Container& container) {
    container.Bind<IObjectPoolService, WorldUIPoolService>().WithId(std::string(IObjectPoolService::WorldUI));
    container.Bind<IObjectPoolService, ObjectPoolManager>().AtOnce();
    // Limited to the manager, so the root isn't offered to other classes that take a Transform.
    container.BindInstance(*objectPoolRoot).WhenInjectedInto<ObjectPoolManager>();
}

} // namespace Kelmaro::Common
