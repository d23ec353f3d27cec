/*
 * Registers the localization classes, the label among them, with the type registry that the caller
 * passes in, in a single call.
 */
#include "_KelmaroCommon/Scripts/Localization/LocalizationTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizationInstaller.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizeLabel.h"

namespace Kelmaro::Common {

void RegisterLocalizationTypes(Engine::TypeRegistry& types) {
    types.Add<LocalizationInstaller, LocalizationStorage, LocalizeLabel>();
}

} // namespace Kelmaro::Common
