#pragma once

#include "_KelmaroCommon/Scripts/Managers/Manager.h"

namespace Engine {
class Mesh;
}

namespace Kelmaro::Common {

/// A cache of resources by path. A path that names no file gives an empty reference, which is cached too.
class ResourcesManager final : public Manager<ResourcesManager> {
public:
    using Allocator = std::function<Ref<Object>(const std::string& path)>;

    static Ref<Object> Load(const std::string& path);
    static Ref<Object> Load(const std::string& path, const Allocator& allocator);
    /// A cached resource is handed over at once.
    static void LoadAsync(const std::string& path, Callback<Ref<Object>> callback);
    /// `path` is a template's path, a "/", and the name of its child that shows the mesh.
    static Ref<Mesh> LoadMesh(const std::string& path);
    static Ref<Object> MeshAllocator(const std::string& path);

    static void Preload(const std::vector<std::string>& paths);
    static void Preload(const Allocator& allocator, const std::vector<std::string>& paths);

    static bool IsLoaded(const std::string& path);
    static void Unload(const std::string& path);
    static void Unload(Ref<Object> resource);
    /// The first path cached for it; empty when there is none.
    static std::string GetPath(Ref<Object> resource);
    static std::vector<std::string> LoadedResourcesPaths();

private:
    struct Entry {
        std::string path;
        Ref<Object> resource;
    };

    Task<> LoadRoutine(std::string path, Callback<Ref<Object>> callback);
    Entry* Find(const std::string& path);
    void Store(const std::string& path, Ref<Object> resource);

    std::vector<Entry> _resourceCache;
};

} // namespace Kelmaro::Common
