#pragma once

#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"
#include "_KelmaroCommon/Scripts/Pools/ObjectPool.h"

namespace Kelmaro::Common {

/// Keeps one ObjectPool for each template under a root object.
class ObjectPoolServiceBase : public Injectable, public IObjectPoolService {
public:
    Ref<GameObject> Create(Ref<GameObject> template_, Vector3 position = {}, Quaternion rotation = {}) override;
    Ref<GameObject> CreateUnique(Ref<GameObject> template_, Vector3 position, Quaternion rotation) override;
    void Destroy(Ref<GameObject> obj) override;
    using IObjectPoolService::Prewarm;
    void Prewarm(const PrewarmConfig& prewarmConfig) override;
    void Clear() override;
    void Clean() override;

    Ref<ObjectPool> GetOrCreatePool(Ref<GameObject> template_);

protected:
    /// `transformType` is what the objects between the root and the copies get; null for a plain transform.
    ObjectPoolServiceBase(Ref<Transform> root, const ObjectType* transformType);

    ObjectPool::InstanceTable& instance2pool() { return _instance2pool; }

private:
    Ref<GameObject> CreateHolder(std::string name) const;

    Injected<Container> _diContainer{this};
    Ref<Transform> _rootTransform;
    const ObjectType* _transformType;
    Ref<UniqueObjectPool> _uniquePool;
    /// In the order they were made, which is the order they are cleaned in.
    std::vector<Ref<ObjectPool>> _pools;
    ObjectPool::InstanceTable _instance2pool;
};

} // namespace Kelmaro::Common
