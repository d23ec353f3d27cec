#pragma once

#include "Engine/Content/ContentNode.h"
#include "Engine/Content/Resources.h"

#include <optional>

namespace Engine {

/// An asset that is loaded in a later frame, the first time it is asked for. In content: the path of its file.
/// Copies share the load.
template <class T>
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string path) : _path(std::move(path)) {}

    const std::string& path() const { return _path; }
    /// Empty until the load has ended well, and when the file holds no T.
    Ref<T> asset() const { return _load ? _load->asset().template As<T>() : Ref<T>{}; }

    /// Starts the load on the first call; every call hands out that same operation.
    AsyncOperation LoadAsync() {
        if (!_load) {
            _load = Resources::LoadAsync(_path);
        }
        return *_load;
    }

    void Read(const ContentNode& node) {
        if (!Resources::Exists(node.AsString())) {
            node.Expected("the path of a file in the content folder");
        }
        *this = AssetReference(node.AsString());
    }

private:
    std::string _path;
    std::optional<AsyncOperation> _load;
};

} // namespace Engine
