/*
 * Exposes the pick-up settings as described fields; persistentCollectibles is left out, so it
 * cannot be set through them.
 */
#include "_Game/Sources/Features/Collectibles/Config/CollectibleConfig.h"

#include "Engine/Reflection/Fields.h"

namespace Kelmaro {

void CollectibleConfig::Describe(Engine::Fields& fields) {
    fields.Add("pickupsEnabled", pickupsEnabled).Tooltip("Not read.");
    fields.Add("numLevelsForKeys", numLevelsForKeys).AtLeast(0).Tooltip("Keys show every so many stages; 0: never.");
    fields.Add("presentValue", presentValue).Tooltip("Not read.");
}

} // namespace Kelmaro
