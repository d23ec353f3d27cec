#include "_KelmaroCommon/Scripts/CommonTypes.h"

namespace Kelmaro::Common {

void RegisterCommonTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

} // namespace Kelmaro::Common
