#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Adds bindings to a container. Behaviours and assets implement it, and a SceneContainer lists them.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

/// Gives its scene a container: runs the installers, then injects every object of the scene before any of them wakes.
class SceneContainer final : public Component {
public:
    /// The loaded scene whose container is this one's parent; empty for none.
    std::string parentScene;
    std::vector<Ref<IInstaller>> installers;

    /// The container of a loaded scene. Throws an Error when there is none.
    static Container& Of(std::string_view sceneName);

    void Describe(Fields& fields) override;

private:
    void OnSceneAssembled() override;

    /// Shared with child containers, so its services outlast this scene for as long as they need them.
    std::shared_ptr<Container> _container;
};

} // namespace Engine
