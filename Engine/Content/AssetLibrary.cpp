/*
 * Loads content files into objects it owns and remembers them by path. Load returns a listed
 * object or has Read make one; Read picks an importer by extension, or builds an asset or a
 * hierarchy from JSON. _objects holds ownership in order of loading, which lets a failed load be
 * undone by cutting the list back.
 */
#include "Engine/Content/AssetLibrary.h"

#include "Engine/Content/FieldReader.h"
#include "Engine/Content/HierarchyBuilder.h"
#include "Engine/Content/Resources.h"
#include "Engine/Host/Application.h"

namespace Engine {

Ref<Object> AssetLibrary::Load(const std::string& path) {
    // An object listed but still being read is returned as it is, which ends a circle of files.
    if (!_byPath[path]) {
        const size_t countBefore = _objects.size();
        try {
            Read(path);
        } catch (const std::exception&) {
            // Whatever was loaded on the way may refer to the half-read object.
            DropNewerThan(countBefore);
            throw;
        }
    }
    return _byPath[path];
}

void AssetLibrary::Read(const std::string& path) {
    const std::filesystem::path file(path);
    std::string bytes = Resources::ReadFile(path);
    if (file.extension() != ".json") {
        const TypeRegistry::Importer import = Application::current().types().FindImporter(file.extension().string());
        if (!import) {
            throw ContentError("{}: expected a kind of file that makes an asset", path);
        }
        if (auto* asset = dynamic_cast<Asset*>(&List(path, import(path, std::move(bytes))))) {
            asset->name(file.stem());
        }
        return;
    }
    const ContentNode root = ContentNode::Parse(path, bytes);
    if (root.Find("type")) {
        // Listing comes first, then the fields, so that a file referred to from here can refer
        // back.
        FieldReader::ReadAsset(List(path, FieldReader::CreateAsset(root, file.stem())), root);
    } else {
        HierarchyBuilder builder;
        List(path, builder.AddRoot(root));
        builder.ReadFields();
    }
}

Object& AssetLibrary::List(const std::string& path, std::unique_ptr<Object> object) {
    _byPath[path] = object.get();
    // The reference outlasts growth of the vector, which moves only the pointers.
    return *_objects.emplace_back(std::move(object));
}

// Has no path for Load to find, but counts in _objects, so a failed load around it drops it too.
void AssetLibrary::Adopt(std::unique_ptr<Object> object) {
    _objects.push_back(std::move(object));
}

void AssetLibrary::Unload(Ref<Object> object) {
    const auto place = std::ranges::find(_objects, object.get(), &std::unique_ptr<Object>::get);
    if (place != _objects.end()) {
        // Taken out before it is destroyed, so its destructor runs when the list is whole again.
        // An object not owned here is ignored.
        const std::unique_ptr<Object> removed = std::move(*place);
        _objects.erase(place);
    }
}

// Destroys the newest first, each one only after it has left the list.
void AssetLibrary::DropNewerThan(size_t count) {
    while (_objects.size() > count) {
        const std::unique_ptr<Object> last = std::move(_objects.back());
        _objects.pop_back();
    }
}

} // namespace Engine
