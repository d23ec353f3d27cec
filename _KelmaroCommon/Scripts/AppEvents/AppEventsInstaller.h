/*
 * Lets injected classes subscribe to quit and pause events through the interface alone, without a
 * reference to the behaviour that raises them.
 */
#pragma once

#include "Engine/Injection/SceneContainer.h"
#include "_KelmaroCommon/Scripts/AppEvents/ApplicationEventManager.h"

namespace Kelmaro::Common {

/// Binds the scene's ApplicationEventManager as the IApplicationEventService.
class AppEventsInstaller final : public Behaviour, public IInstaller {
public:
    Ref<ApplicationEventManager> appEventManager;

    void Describe(Fields& fields) override { fields.Add("appEventManager", appEventManager).Required(); }
    void InstallBindings(Container& container) override {
        // Dereferences the field, so it must be set before the bindings are installed.
        container.BindInstance<IApplicationEventService>(*appEventManager);
    }
};

} // namespace Kelmaro::Common
