#pragma once

#include "Engine/Core/Object.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {

/// Owns the application's assets and templates. Game code uses Resources instead.
class AssetLibrary {
public:
    Ref<Object> Load(const std::string& path);
    void Adopt(std::unique_ptr<Object> object);
    void Unload(Ref<Object> object);
    void UnloadAll() { DropNewerThan(0); }

private:
    void Read(const std::string& path);
    /// Files may refer to one another in a circle, so each is listed before its fields are read.
    Object& List(const std::string& path, std::unique_ptr<Object> object);
    void DropNewerThan(size_t count);

    std::vector<std::unique_ptr<Object>> _objects;
    std::map<std::string, Ref<Object>> _byPath;
};

} // namespace Engine
