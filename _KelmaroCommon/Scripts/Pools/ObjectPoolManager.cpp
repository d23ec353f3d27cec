/*
 * Adds a start message for unpooled copies to the shared pool service, and a prewarm that can also
 * shrink a pool.
 */
#include "_KelmaroCommon/Scripts/Pools/ObjectPoolManager.h"

namespace Kelmaro::Common {

Ref<GameObject> ObjectPoolManager::CreateUnique(Ref<GameObject> template_, Vector3 position, Quaternion rotation) {
    const Ref<GameObject> obj = ObjectPoolServiceBase::CreateUnique(template_, position, rotation);
    obj->BroadcastMessage(ObjectPool::START);
    return obj;
}

void ObjectPoolManager::Prewarm(Ref<GameObject> template_, int count) {
    const Ref<ObjectPool> pool = GetOrCreatePool(template_);
    // With 3 idle, a count of 5 reserves 2 and a count of 1 removes 2.
    if (pool->Count() < count) {
        pool->Reserve(count - pool->Count(), instance2pool());
    } else {
        pool->Remove(pool->Count() - count);
    }
}

} // namespace Kelmaro::Common
