#include "Engine/Content/Resources.h"

#include "Engine/Content/AssetLibrary.h"
#include "Engine/Content/ContentNode.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Host/Application.h"
#include "Engine/Scene/World.h"

#include <fstream>

namespace Engine::Resources {
namespace {

/// Content can only name what lies inside the content folder, and each file in only one way.
bool IsPlainPath(std::string_view text) {
    const std::filesystem::path path(text);
    return !text.empty() && text.find('\0') == text.npos && path.is_relative() && *path.begin() != ".." &&
           path.lexically_normal().native() == text;
}

} // namespace

void Detail::ThrowWrongType(std::string_view path, const std::type_info& expected) {
    throw ContentError("{}: expected a {}", path, TypeName(expected));
}

bool Exists(std::string_view path) {
    std::error_code ignored;
    return IsPlainPath(path) &&
           std::filesystem::is_regular_file(Application::current().contentFolder() / path, ignored);
}

std::string ReadFile(std::string_view path) {
    const std::filesystem::path& folder = Application::current().contentFolder();
    std::ifstream stream;
    if (Exists(path)) {
        stream.open(folder / path, std::ios::binary);
    }
    if (!stream.is_open()) {
        throw ContentError("{}: expected a readable file of this name in {}", path, folder.string());
    }
    std::string bytes(std::filesystem::file_size(folder / path), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

std::vector<std::string> List(std::string_view folder) {
    const std::filesystem::path& root = Application::current().contentFolder();
    std::vector<std::string> paths;
    if (IsPlainPath(folder) && std::filesystem::is_directory(root / folder)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file()) {
                paths.push_back(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    std::ranges::sort(paths);
    return paths;
}

Ref<Object> LoadObject(std::string_view path) {
    return PerApplication<AssetLibrary>().Load(std::string(path));
}

AsyncOperation LoadAsync(std::string path) {
    return World::Get().Request([path = std::move(path)] { return LoadObject(path); });
}

void Adopt(std::unique_ptr<Object> object) {
    PerApplication<AssetLibrary>().Adopt(std::move(object));
}

void Unload(Ref<Object> asset) {
    PerApplication<AssetLibrary>().Unload(asset);
}

AsyncOperation UnloadUnusedAssets() {
    return World::Get().Request([] {
        Engine::Detail::ReleaseUnusedAssetsOfModules();
        return nullptr;
    });
}

} // namespace Engine::Resources
