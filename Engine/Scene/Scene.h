#pragma once

#include "Engine/Routines/AsyncOperation.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A set of objects that is loaded and unloaded as one, from "Scenes/<name>.json".
class Scene final : public Tracked {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    std::vector<Ref<GameObject>> rootObjects() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class World;

    std::string _name;
    /// Assets written in place in the scene's file; they go with the scene.
    std::vector<std::unique_ptr<Object>> _assets;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

enum class LoadSceneMode { Single, Additive };

/// The loaded scenes. Loads and unloads take place in the order asked for, at the start of a later frame.
namespace Scenes {

AsyncOperation LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Additive);
/// By its place under "scenes" in Project.json; 0 is the scene that the application starts with.
AsyncOperation LoadAsync(int buildIndex, LoadSceneMode mode);
/// Fails when no such scene is loaded by then.
AsyncOperation UnloadAsync(std::string name);

/// The path of its file in the content folder.
std::string FileOf(std::string_view name);
bool Exists(std::string_view name);
/// In the order they were loaded.
std::vector<Ref<Scene>> loaded();
/// Empty when it is not loaded.
Ref<Scene> Find(std::string_view name);

/// The scene that receives new root objects.
Ref<Scene> active();
void SetActive(Ref<Scene> scene);

/// The roots of all loaded scenes, then the objects kept across loads.
std::vector<Ref<GameObject>> rootObjects();
int liveObjectCount();

} // namespace Scenes

template <class T>
std::vector<Ref<T>> FindObjectsOfType(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const Ref<GameObject>& root : Scenes::rootObjects()) {
        if (root->activeSelf() || search == Search::IncludeInactive) {
            const std::vector<Ref<T>> below = root->GetComponentsInChildren<T>(search);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

template <class T>
Ref<T> FindObjectOfType(Search search = Search::ActiveOnly) {
    const std::vector<Ref<T>> found = FindObjectsOfType<T>(search);
    return found.empty() ? Ref<T>{} : found.front();
}

/// The first active object with that tag.
Ref<GameObject> FindWithTag(std::string_view tag);

} // namespace Engine
