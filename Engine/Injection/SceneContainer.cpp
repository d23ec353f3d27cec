/*
 * Builds a scene's container once the scene is assembled: finds the parent, queues every root's
 * hierarchy, runs the installers, then starts the container.
 */
#include "Engine/Injection/SceneContainer.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

Container& SceneContainer::Of(std::string_view sceneName) {
    if (const Ref<Scene> scene = Scenes::Find(sceneName)) {
        for (const Ref<GameObject>& root : scene->rootObjects()) {
            const Ref<SceneContainer> found = root->GetComponentInChildren<SceneContainer>(Search::IncludeInactive);
            // A component whose scene is not assembled yet has no container, so the search moves
            // on to the next root.
            if (found && found->_container) {
                return *found->_container;
            }
        }
    }
    throw Error("No scene \"{}\" with a SceneContainer is loaded.", sceneName);
}

void SceneContainer::Describe(Fields& fields) {
    fields.Add("parentScene", parentScene);
    fields.Add("installers", installers);
}

void SceneContainer::OnSceneAssembled() {
    // Of throws unless the parent scene is loaded and its container exists, so the parent must be
    // assembled first.
    _container = std::make_shared<Container>(parentScene.empty() ? nullptr : Of(parentScene).shared_from_this());
    for (const Ref<GameObject>& root : gameObject()->scene()->rootObjects()) {
        _container->QueueHierarchyForInject(*root);
    }
    for (const Ref<IInstaller>& installer : installers) {
        installer->InstallBindings(*_container);
    }
    _container->Start();
}

} // namespace Engine
