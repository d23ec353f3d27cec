/*
 * Adds ModalWindow to the engine's type registry; a further behaviour here needs its own Add.
 */
#include "_KelmaroCommon/GameBound/GameBoundTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_KelmaroCommon/GameBound/Modal/ModalWindow.h"

namespace Kelmaro::Common {

void RegisterGameBoundTypes(Engine::TypeRegistry& types) {
    types.Add<ModalWindow>();
}

} // namespace Kelmaro::Common
