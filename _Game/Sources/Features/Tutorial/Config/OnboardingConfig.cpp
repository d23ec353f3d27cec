/*
 * Describes the idle hint delay as a field with a lower bound of zero.
 */
#include "_Game/Sources/Features/Tutorial/Config/OnboardingConfig.h"

#include "Engine/Reflection/Fields.h"

namespace Kelmaro {

void OnboardingConfig::Describe(Engine::Fields& fields) {
    fields.Add("idleHintAfterSeconds", idleHintAfterSeconds).AtLeast(0);
}

} // namespace Kelmaro
