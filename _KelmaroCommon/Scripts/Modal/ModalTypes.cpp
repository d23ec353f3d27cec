/*
 * Enters the dialog assets and behaviours in the type registry; ModalService is not among them, as
 * ModalInstaller binds it in the container.
 */
#include "_KelmaroCommon/Scripts/Modal/ModalTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_KelmaroCommon/Scripts/Modal/ModalConfig.h"
#include "_KelmaroCommon/Scripts/Modal/ModalService.h"

namespace Kelmaro::Common {

void RegisterModalTypes(Engine::TypeRegistry& types) {
    types.Add<ModalConfig, ModalInstaller, ModalLayout, ModalWindowRoot>();
}

} // namespace Kelmaro::Common
