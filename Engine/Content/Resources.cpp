/*
 * Gives access to the files of the content folder and to the assets loaded from them. Exists,
 * ReadFile and List share the same two tests: IsPlainPath judges the text of a path, and
 * LeadsInside judges where it ends up on disk. Loading, adopting and unloading go to the one
 * AssetLibrary of the running application. The asynchronous calls hand their work to the World as
 * a request.
 */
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
    // A path must equal its normal form, so "a/../b" and "./b" are refused where "b" is meant.
    // "../b" is already normal and needs the test for "..". A null character is refused because
    // system calls would end the path there.
    const std::filesystem::path path(text);
    return !text.empty() && text.find('\0') == text.npos && path.is_relative() && *path.begin() != ".." &&
           path.lexically_normal().native() == text;
}

/// A link inside the content folder may lead out of it; what it leads to must still lie inside.
bool LeadsInside(const std::filesystem::path& folder, std::string_view path) {
    std::error_code failed;
    const std::filesystem::path root = std::filesystem::canonical(folder, failed);
    const std::filesystem::path target = std::filesystem::canonical(folder / path, failed);
    // A path that does not exist cannot be resolved and counts as not inside.
    if (failed) {
        return false;
    }
    // Whole path components are compared, not characters: for a root of /game/content, the target
    // /game/content2/a differs in its third name and is outside.
    return std::mismatch(root.begin(), root.end(), target.begin(), target.end()).first == root.end();
}

} // namespace

void Detail::ThrowWrongType(std::string_view path, const std::type_info& expected) {
    throw ContentError("{}: expected a {}", path, TypeName(expected));
}

bool Exists(std::string_view path) {
    const std::filesystem::path& folder = Application::current().contentFolder();
    std::error_code ignored;
    return IsPlainPath(path) && std::filesystem::is_regular_file(folder / path, ignored) && LeadsInside(folder, path);
}

std::string ReadFile(std::string_view path) {
    const std::filesystem::path& folder = Application::current().contentFolder();
    std::ifstream stream;
    // A refused path leaves the stream closed, so it ends in the same error as a file that cannot
    // be opened.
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
    if (IsPlainPath(folder) && std::filesystem::is_directory(root / folder) && LeadsInside(root, folder)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::filesystem::path path = entry.path().lexically_relative(root);
            if (entry.is_regular_file() && LeadsInside(root, path.native())) {
                // Paths are relative to the content folder and use forward slashes.
                paths.push_back(path.generic_string());
            }
        }
    }
    // A directory is walked in no specified order; sorting makes the result the same on every run.
    std::ranges::sort(paths);
    return paths;
}

Ref<Object> LoadObject(std::string_view path) {
    return PerApplication<AssetLibrary>().Load(std::string(path));
}

AsyncOperation LoadAsync(std::string path) {
    // The request owns its path, so it does not depend on a string of the caller's.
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
