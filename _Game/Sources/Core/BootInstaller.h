#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Injection/SceneContainer.h"

namespace Kelmaro {

/// Wires the boot scene's container, which lives until the game restarts and is the parent of the core scene's.
class BootInstaller final : public Engine::Asset, public Engine::IInstaller {
public:
    void InstallBindings(Engine::Container& container) override;
};

} // namespace Kelmaro
