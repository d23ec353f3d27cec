/*
 * Answers queries about the loaded scenes and queues changes to them, with World holding the
 * state. Loads and unloads go to World::Request as closures, so their work is done when the
 * request runs and not when it is made. Searches across scenes start from Scenes::rootObjects,
 * which joins the roots of the loaded scenes with those of the kept scene.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Content/Resources.h"
#include "Engine/Host/Application.h"
#include "Engine/Scene/World.h"

namespace Engine {

std::vector<Ref<GameObject>> Scene::rootObjects() const {
    std::vector<Ref<GameObject>> roots;
    for (const auto& root : _roots) {
        roots.emplace_back(*root);
    }
    return roots;
}

namespace Scenes {

AsyncOperation LoadAsync(std::string name, LoadSceneMode mode) {
    // The closure owns the name because it outlives this call.
    return World::Get().Request([name = std::move(name), mode] {
        World::Get().Load(name, mode);
        return nullptr;
    });
}

AsyncOperation LoadAsync(int buildIndex, LoadSceneMode mode) {
    const std::vector<std::string>& scenes = Application::current().project().scenes;
    // A bad index throws here, before anything is queued. With 3 scenes listed, 0 to 2 are
    // accepted.
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes)) {
        throw Error("Project.json lists {} scenes, so there is no scene number {}.", scenes.size(), buildIndex);
    }
    return LoadAsync(scenes[buildIndex], mode);
}

AsyncOperation UnloadAsync(std::string name) {
    return World::Get().Request([name = std::move(name)] {
        // Looking the scene up inside the closure lets an unload find a scene whose load was still
        // waiting when the unload was requested.
        const Ref<Scene> scene = Find(name);
        if (!scene) {
            throw Error("The scene \"{}\" cannot be unloaded: it is not loaded.", name);
        }
        World::Get().Unload(*scene);
        return nullptr;
    });
}

std::string FileOf(std::string_view name) {
    return fmt::format("Scenes/{}.json", name);
}

bool Exists(std::string_view name) {
    return Resources::Exists(FileOf(name));
}

std::vector<Ref<Scene>> loaded() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : World::Get().scenes()) {
        scenes.emplace_back(*scene);
    }
    return scenes;
}

Ref<Scene> Find(std::string_view name) {
    for (const auto& scene : World::Get().scenes()) {
        if (scene->name() == name) {
            return *scene;
        }
    }
    return {};
}

Ref<Scene> active() {
    return World::Get().activeScene();
}

void SetActive(Ref<Scene> scene) {
    if (!scene) {
        throw Error("Only a loaded scene can be made the active one.");
    }
    World::Get().activeScene(scene);
}

std::vector<Ref<GameObject>> rootObjects() {
    std::vector<Ref<Scene>> scenes = loaded();
    // loaded() returned a fresh list, so adding the kept scene here leaves World's own list alone.
    scenes.emplace_back(World::Get().keptScene());
    std::vector<Ref<GameObject>> roots;
    for (const Ref<Scene>& scene : scenes) {
        std::ranges::copy(scene->rootObjects(), std::back_inserter(roots));
    }
    return roots;
}

int liveObjectCount() {
    // Every object has exactly one transform, so counting transforms counts objects. Templates are
    // left out, as they hang below no scene root.
    return static_cast<int>(FindObjectsOfType<Transform>(Search::IncludeInactive).size());
}

} // namespace Scenes

Ref<GameObject> FindWithTag(std::string_view tag) {
    for (const Ref<Transform>& transform : FindObjectsOfType<Transform>()) {
        if (transform->gameObject()->tag() == tag) {
            return transform->gameObject();
        }
    }
    return {};
}

} // namespace Engine
