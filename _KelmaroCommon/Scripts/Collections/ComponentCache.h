/*
 * Looks a component up on the first request for an object and type, then answers later requests
 * from a map keyed by instance ID and type. On a miss GetComponent goes to GetAndCacheComponent,
 * which asks the object and stores the answer through CacheComponent.
 */
#pragma once

#include "Engine/Injection/Container.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

#include <map>
#include <typeindex>

namespace Kelmaro::Common {

/// Remembers which component of a type each object has, and also that it has none.
class ComponentCache {
public:
    template <class T>
    Ref<T> GetComponent(Ref<GameObject> obj) {
        const auto found = _cache.find(KeyOf<T>(obj));
        // A stored null counts as found, so a component added later stays unseen until
        // CacheComponent is called.
        return found == _cache.end() ? GetAndCacheComponent<T>(obj) : found->second.template As<T>();
    }

    template <class T>
    void CacheComponent(Ref<GameObject> obj) {
        GetAndCacheComponent<T>(obj);
    }
    template <class T>
    void CacheComponent(Ref<GameObject> obj, Ref<T> component) {
        // Overwrites any earlier entry, which is how an outdated answer is refreshed.
        _cache[KeyOf<T>(obj)] = component.template As<Component>();
    }

private:
    using Key = std::pair<int, std::type_index>;

    template <class T>
    static Key KeyOf(Ref<GameObject> obj) {
        return {obj->GetInstanceID(), typeid(T)};
    }

    template <class T>
    Ref<T> GetAndCacheComponent(Ref<GameObject> obj) {
        const Ref<T> component = obj->GetComponent<T>();
        CacheComponent(obj, component);
        return component;
    }

    std::map<Key, Ref<Component>> _cache;
};

/// Binds the ComponentCache.
struct ComponentCacheInstaller {
    void InstallBindings(Container& container) const { container.Bind<ComponentCache>(); }
};

} // namespace Kelmaro::Common
