#include "_KelmaroCommon/Scripts/Pools/DespawnAfer.h"

#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

namespace Kelmaro::Common {

void DespawnAfer::Describe(Fields& fields) {
    fields.Add("delay", delay).AtLeast(0).Tooltip("Seconds of game time.");
}

void DespawnAfer::OnEnable() {
    // A call left over from the copy's last use would cut this one short.
    CancelInvoke();
    Invoke([this] { Despawn(); }, delay);
}

void DespawnAfer::Despawn() {
    if (gameObject()->activeSelf()) {
        _objectPoolService->Destroy(gameObject());
    }
}

} // namespace Kelmaro::Common
