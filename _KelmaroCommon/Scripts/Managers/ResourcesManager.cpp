/*
 * Serves resources from a list of path and resource pairs held by the single manager object. Load
 * and LoadAsync look there first, and on a miss they fetch the resource and store the result,
 * empty or not. The static methods need a manager in a loaded scene, since RequireInstance throws
 * without one.
 */
#include "_KelmaroCommon/Scripts/Managers/ResourcesManager.h"

#include "Engine/Content/Resources.h"

namespace Kelmaro::Common {
namespace {

Ref<Object> LoadIfExists(const std::string& path) {
    return Resources::Exists(path) ? Resources::LoadObject(path) : nullptr;
}

} // namespace

Ref<Object> ResourcesManager::Load(const std::string& path) {
    return Load(path, LoadIfExists);
}

Ref<Object> ResourcesManager::Load(const std::string& path, const Allocator& allocator) {
    ResourcesManager& manager = RequireInstance();
    // The path alone is the key, so a cached entry is returned whichever allocator is passed.
    if (const Entry* cached = manager.Find(path)) {
        return cached->resource;
    }
    // An allocator may call Load itself, as MeshAllocator does for the model, so the cache can
    // grow during this call.
    const Ref<Object> resource = allocator(path);
    manager.Store(path, resource);
    return resource;
}

void ResourcesManager::LoadAsync(const std::string& path, Callback<Ref<Object>> callback) {
    ResourcesManager& manager = RequireInstance();
    if (const Entry* cached = manager.Find(path)) {
        callback(cached->resource);
    } else {
        manager.StartCoroutine(manager.LoadRoutine(path, std::move(callback)));
    }
}

void ResourcesManager::Preload(const std::vector<std::string>& paths) {
    Preload(LoadIfExists, paths);
}

void ResourcesManager::Preload(const Allocator& allocator, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        Load(path, allocator);
    }
}

bool ResourcesManager::IsLoaded(const std::string& path) {
    const Entry* cached = RequireInstance().Find(path);
    // A path cached with an empty reference counts as not loaded.
    return cached && cached->resource;
}

void ResourcesManager::Unload(const std::string& path) {
    ResourcesManager& manager = RequireInstance();
    // Only a real resource is released, and before its entry is erased, because the entry holds
    // the reference.
    if (IsLoaded(path)) {
        Resources::Unload(manager.Find(path)->resource);
    }
    // Empty entries go too, so the next Load of that path tries again.
    std::erase_if(manager._resourceCache, [&path](const Entry& entry) { return entry.path == path; });
}

void ResourcesManager::Unload(Ref<Object> resource) {
    Unload(GetPath(resource));
}

std::string ResourcesManager::GetPath(Ref<Object> resource) {
    for (const Entry& entry : RequireInstance()._resourceCache) {
        if (entry.resource == resource) {
            return entry.path;
        }
    }
    return {};
}

std::vector<std::string> ResourcesManager::LoadedResourcesPaths() {
    std::vector<std::string> paths;
    for (const Entry& entry : RequireInstance()._resourceCache) {
        paths.push_back(entry.path);
    }
    return paths;
}

// The path is taken by value because the routine can outlive the caller's string.
Task<> ResourcesManager::LoadRoutine(std::string path, Callback<Ref<Object>> callback) {
    Ref<Object> resource;
    if (Resources::Exists(path)) {
        const AsyncOperation load = Resources::LoadAsync(path);
        co_await load;
        resource = load.asset();
    }
    // Another load may have stored this path during the wait, so Store replaces an existing entry
    // instead of adding a second.
    Store(path, resource);
    callback(resource);
}

// The pointer leads into the vector and holds only until entries are added or erased.
ResourcesManager::Entry* ResourcesManager::Find(const std::string& path) {
    const auto found = std::ranges::find(_resourceCache, path, &Entry::path);
    return found == _resourceCache.end() ? nullptr : &*found;
}

void ResourcesManager::Store(const std::string& path, Ref<Object> resource) {
    if (Entry* cached = Find(path)) {
        cached->resource = resource;
    } else {
        _resourceCache.push_back({path, resource});
    }
}

} // namespace Kelmaro::Common
