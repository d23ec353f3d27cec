/*
 * Registers the data classes for sprites, flags, items and spreadsheet import with the type
 * registry.
 */
#include "_KelmaroCommon/Scripts/Data/DataTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_KelmaroCommon/Scripts/Data/CSV/CsvImporterSettings.h"
#include "_KelmaroCommon/Scripts/Data/CSV/ReferenceDeserializer.h"
#include "_KelmaroCommon/Scripts/Data/Flags.h"
#include "_KelmaroCommon/Scripts/Data/Items.h"
#include "_KelmaroCommon/Scripts/Data/SpriteDictionary.h"

namespace Kelmaro::Common {

void RegisterDataTypes(Engine::TypeRegistry& types) {
    types.Add<SpriteDictionary, SpriteDictionaryInstaller, ScriptableFlag, ActiveFlags, FlagSwitcher>();
    // Item and ReferenceDeserializationStrategy are abstract, so no object of them could be
    // created; only concrete classes are listed.
    types.Add<ItemType, BundleItem, CsvImporterSettings, CSV::ReferenceDeserializer>();
}

} // namespace Kelmaro::Common
