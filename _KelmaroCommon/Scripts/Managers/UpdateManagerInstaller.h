/*
 * Hands the two managers assigned in the scene to the injection container, so that other objects
 * can have them injected.
 */
#pragma once

#include "Engine/Injection/SceneContainer.h"
#include "_KelmaroCommon/Scripts/Managers/UpdateManager.h"

namespace Kelmaro::Common {

/// Binds the scene's two update managers.
class UpdateManagerInstaller final : public Behaviour, public IInstaller {
public:
    Ref<UpdateManager> updateManager;
    Ref<LateFrameManager> lateFrameManager;

    void Describe(Fields& fields) override {
        // Both references are required because InstallBindings dereferences them directly.
        fields.Add("updateManager", updateManager).Required();
        fields.Add("lateFrameManager", lateFrameManager).Required();
    }
    void InstallBindings(Container& container) override {
        container.BindInstance(*updateManager);
        container.BindInstance(*lateFrameManager);
    }
};

} // namespace Kelmaro::Common
