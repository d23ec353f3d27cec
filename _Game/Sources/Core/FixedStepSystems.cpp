#include "_Game/Sources/Core/FixedStepSystems.h"

#include "_Game/Sources/Generated/Input/InputCleanupSystems.h"

namespace Kelmaro {

FixedStepSystems::FixedStepSystems(Contexts& contexts) {
    Add<InputCleanupSystems>(contexts);
}

} // namespace Kelmaro
