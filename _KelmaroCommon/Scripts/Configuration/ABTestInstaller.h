#pragma once

#include "Engine/Injection/SceneContainer.h"
#include "_KelmaroCommon/Scripts/Configuration/ABTestConfigMap.h"

namespace Kelmaro::Common {

/// Hands the configuration set in force to its container, each asset under its own class.
class ABTestInstaller final : public Asset, public IInstaller {
public:
    Ref<ABTestConfigMap> configMap;

    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;
};

} // namespace Kelmaro::Common
