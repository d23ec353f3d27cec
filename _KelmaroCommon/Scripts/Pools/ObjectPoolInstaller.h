#pragma once

#include "Engine/Injection/SceneContainer.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// Binds the default pool service and the "WorldUI" one.
class ObjectPoolInstaller final : public Behaviour, public IInstaller {
public:
    Ref<Transform> objectPoolRoot;

    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;
};

} // namespace Kelmaro::Common
