#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Injection/SceneContainer.h"

namespace Kelmaro {

/// Wires the core scene's container: the entity contexts, the two pipelines, the game controller, then every feature.
class CoreInstaller final : public Engine::Asset, public Engine::IInstaller {
public:
    void InstallBindings(Engine::Container& container) override;
    /// The installers of the features, in the order that their services may depend on one another.
    void InstallFeatures(Engine::Container& container);
};

} // namespace Kelmaro
