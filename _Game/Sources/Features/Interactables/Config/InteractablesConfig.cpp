/*
 * Names the settings that splitters and gates read, so that content can fill them in; the systems
 * look at the values at each contact.
 */
#include "_Game/Sources/Features/Interactables/Config/InteractablesConfig.h"

#include "Engine/Reflection/Fields.h"

namespace Kelmaro {

void InteractablesConfig::Describe(Engine::Fields& fields) {
    fields.Add("splitterAngleRandomRange", splitterAngleRandomRange)
        .Tooltip("Degrees, least and most, by which the two halves of a split shuriken turn apart.");
    // While one of these two switches is off, the matching multiply system returns at once,
    // leaving gate and visitor untouched.
    fields.Add("gatesMultiplyShurikens", gatesMultiplyShurikens);
    fields.Add("gatesMultiplyBubbles", gatesMultiplyBubbles);
    fields.Add("gatesAngleBetweenShurikens", gatesAngleBetweenShurikens)
        .Tooltip("Degrees between neighbouring shurikens of the fan that a gate sends out.");
    fields.Add("gateDestroyedByShuriken", gateDestroyedByShuriken)
        .Tooltip("A gate disappears once it has multiplied a shuriken.");
}

} // namespace Kelmaro
