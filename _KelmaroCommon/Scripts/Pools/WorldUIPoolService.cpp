/*
 * Runs a pool service under its own overlay canvas and prewarms it through the ordinary Create and
 * Destroy.
 */
#include "_KelmaroCommon/Scripts/Pools/WorldUIPoolService.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"

namespace Kelmaro::Common {

WorldUIPoolService::WorldUIPoolService()
    : ObjectPoolServiceBase(Canvas::CreateOverlay("World UI Pool")->transform(), &ObjectTypeOf<RectTransform>()) {}

void WorldUIPoolService::Prewarm(Ref<GameObject> template_, int count) {
    std::vector<Ref<GameObject>> copies;
    // A negative count would convert to a huge unsigned size.
    copies.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        copies.push_back(Create(template_));
    }
    // Given back only once all are made, or Create could hand out the same copy again.
    for (const Ref<GameObject>& copy : copies) {
        Destroy(copy);
    }
}

} // namespace Kelmaro::Common
