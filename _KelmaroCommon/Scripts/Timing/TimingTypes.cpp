/*
 * Adds the Scheduler and Timer types to whichever type registry the caller passes in, with one
 * call.
 */
#include "_KelmaroCommon/Scripts/Timing/TimingTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_KelmaroCommon/Scripts/Timing/Scheduler.h"
#include "_KelmaroCommon/Scripts/Timing/Timer.h"

namespace Kelmaro::Common {

void RegisterTimingTypes(Engine::TypeRegistry& types) {
    types.Add<Scheduler, Timer>();
}

} // namespace Kelmaro::Common
