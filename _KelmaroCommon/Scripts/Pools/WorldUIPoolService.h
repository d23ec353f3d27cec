#pragma once

#include "_KelmaroCommon/Scripts/Pools/ObjectPoolServiceBase.h"

namespace Kelmaro::Common {

class ComponentCache;

/// The pool service for interface pieces drawn over the screen, under a screen canvas of its own, "World UI Pool".
/// Positions given to it are screen pixels from the lower left.
class WorldUIPoolService final : public ObjectPoolServiceBase {
public:
    WorldUIPoolService();

    using ObjectPoolServiceBase::Prewarm;
    /// Hands out and takes back that many copies, so the idle count is at least `count` and never lowered.
    void Prewarm(Ref<GameObject> template_, int count) override;

private:
    Injected<ComponentCache> _componentCache{this};
};

} // namespace Kelmaro::Common
