#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Routines/AsyncOperation.h"

#include <memory>
#include <vector>

/// Assets and templates by their path in the content folder. Each is loaded once and kept until shutdown.
namespace Engine::Resources {

namespace Detail {
[[noreturn]] void ThrowWrongType(std::string_view path, const std::type_info& expected);
}

bool Exists(std::string_view path);
/// An asset, or a template's root object. Throws a ContentError when the file is missing or wrong.
Ref<Object> LoadObject(std::string_view path);

template <class T>
Ref<T> Load(std::string_view path) {
    const Ref<T> loaded = LoadObject(path).As<T>();
    if (!loaded) {
        Detail::ThrowWrongType(path, typeid(T));
    }
    return loaded;
}

/// Loads in a later frame; the operation's `asset()` is the result.
AsyncOperation LoadAsync(std::string path);

/// The bytes of a file that is no asset, such as a shader.
std::string ReadFile(std::string_view path);
/// The paths of all files below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// Keeps an asset made at run time until it is unloaded.
void Adopt(std::unique_ptr<Object> object);

template <class T>
Ref<T> Create() {
    auto asset = std::make_unique<T>();
    const Ref<T> made = asset.get();
    Adopt(std::move(asset));
    return made;
}

/// Destroys a loaded or created asset: references to it go stale, and the next load reads its file again.
void Unload(Ref<Object> asset);
/// In a later frame, has every module drop what it made from assets that nothing uses any more.
AsyncOperation UnloadUnusedAssets();

} // namespace Engine::Resources
