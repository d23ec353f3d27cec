#pragma once

#include "_KelmaroCommon/Scripts/Pools/ObjectPoolServiceBase.h"

namespace Kelmaro::Common {

/// The default pool service, under a root object that the scene gives.
class ObjectPoolManager final : public ObjectPoolServiceBase {
public:
    explicit ObjectPoolManager(Transform& root) : ObjectPoolServiceBase(root, nullptr) {}

    Ref<GameObject> CreateUnique(Ref<GameObject> template_, Vector3 position, Quaternion rotation) override;
    using ObjectPoolServiceBase::Prewarm;
    void Prewarm(Ref<GameObject> template_, int count) override;
};

} // namespace Kelmaro::Common
