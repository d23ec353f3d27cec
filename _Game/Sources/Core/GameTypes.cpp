#include "_Game/Sources/Core/GameTypes.h"

#include "_KelmaroCommon/Scripts/CommonTypes.h"

namespace Kelmaro {

void RegisterGameTypes(Engine::TypeRegistry& types) {
    Common::RegisterCommonTypes(types);
}

} // namespace Kelmaro
