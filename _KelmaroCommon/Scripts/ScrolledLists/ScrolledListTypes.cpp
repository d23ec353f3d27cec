#include "_KelmaroCommon/Scripts/ScrolledLists/ScrolledListTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_KelmaroCommon/Scripts/ScrolledLists/ScrolledPanel.h"

namespace Kelmaro::Common {

// The lists and their elements are templates over the item type; the features that show items register theirs.
void RegisterScrolledListTypes(Engine::TypeRegistry& types) {
    types.Add<ScrolledPanel>();
}

} // namespace Kelmaro::Common
