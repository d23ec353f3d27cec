/*
 * Adds TransitionEffectView, the curtain behaviour, to whichever type registry the caller passes
 * in.
 */
#include "_KelmaroCommon/Scripts/Transitions/TransitionTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_KelmaroCommon/Scripts/Transitions/TransitionEffectView.h"

namespace Kelmaro::Common {

void RegisterTransitionTypes(Engine::TypeRegistry& types) {
    types.Add<TransitionEffectView>();
}

} // namespace Kelmaro::Common
