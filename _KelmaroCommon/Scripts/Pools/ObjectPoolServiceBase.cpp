#include "_KelmaroCommon/Scripts/Pools/ObjectPoolServiceBase.h"

#include "Engine/Content/Resources.h"
#include "Engine/Injection/Container.h"
#include "_KelmaroCommon/Scripts/Pools/PrewarmConfig.h"

namespace Kelmaro::Common {

ObjectPoolServiceBase::ObjectPoolServiceBase(Ref<Transform> root, const ObjectType* transformType)
    : _rootTransform(root), _transformType(transformType) {
    _uniquePool = CreateHolder("UniqueObjectPool")->AddComponent<UniqueObjectPool>();
}

Ref<GameObject> ObjectPoolServiceBase::Create(Ref<GameObject> template_, Vector3 position, Quaternion rotation) {
    const Ref<ObjectPool> pool = GetOrCreatePool(template_);
    const Ref<GameObject> obj = pool->Instantiate(position, rotation, false);
    _instance2pool[obj->GetInstanceID()] = pool;
    return obj;
}

Ref<GameObject> ObjectPoolServiceBase::CreateUnique(Ref<GameObject> template_, Vector3 position, Quaternion rotation) {
    return _diContainer->Instantiate(template_, {position, rotation, _uniquePool->transform()});
}

void ObjectPoolServiceBase::Destroy(Ref<GameObject> obj) {
    if (!obj) {
        return;
    }
    const auto found = _instance2pool.find(obj->GetInstanceID());
    if (found != _instance2pool.end() && found->second) {
        found->second->Recycle(obj);
    } else {
        Engine::Destroy(obj);
    }
}

void ObjectPoolServiceBase::Prewarm(const PrewarmConfig& prewarmConfig) {
    for (const Common::Prewarm& entry : prewarmConfig.list) {
        Prewarm(entry.template_, entry.count);
    }
}

void ObjectPoolServiceBase::Clear() {
    for (const Ref<ObjectPool>& pool : _pools) {
        for (const Ref<GameObject>& obj : pool->idle()) {
            if (obj) {
                _instance2pool.erase(obj->GetInstanceID());
            }
        }
        pool->Clear();
    }
    // An emptied pool goes too: its template is often released with its level and read anew by the next one as
    // another object, which gets a pool of its own and would leave this one behind, empty, for good.
    const auto emptied = [](const Ref<ObjectPool>& pool) { return !pool || pool->IsEmpty(); };
    std::erase_if(_instance2pool, [&](const auto& entry) { return emptied(entry.second); });
    for (const Ref<ObjectPool>& pool : _pools) {
        if (pool && pool->IsEmpty()) {
            Engine::Destroy(pool->gameObject());
        }
    }
    std::erase_if(_pools, emptied);
    _uniquePool->Clear();
    Resources::UnloadUnusedAssets();
}

void ObjectPoolServiceBase::Clean() {
    // By position, since a copy on its way back may ask for one of a new template.
    for (size_t i = 0; i < _pools.size(); ++i) {
        _pools[i]->Clean();
    }
    _uniquePool->Clear();
}

Ref<ObjectPool> ObjectPoolServiceBase::GetOrCreatePool(Ref<GameObject> template_) {
    for (const Ref<ObjectPool>& pool : _pools) {
        if (pool->Template() == template_) {
            return pool;
        }
    }
    const Ref<ObjectPool> pool = CreateHolder(template_->name() + " Pool")->AddComponent<ObjectPool>();
    _diContainer->Inject(*pool);
    pool->Template(template_);
    _pools.push_back(pool);
    return pool;
}

Ref<GameObject> ObjectPoolServiceBase::CreateHolder(std::string name) const {
    const Ref<GameObject> holder = GameObject::Create(std::move(name), *_rootTransform, _transformType);
    // At the world's origin wherever the root stands, so that a copy's local placement is its world placement.
    holder->transform()->position({});
    holder->transform()->rotation({});
    holder->transform()->localScale(1.0f / _rootTransform->lossyScale());
    return holder;
}

} // namespace Kelmaro::Common
