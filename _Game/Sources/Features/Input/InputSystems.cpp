/*
 * Builds the input feature from one system, which reads the pointer.
 */
#include "_Game/Sources/Features/Input/InputSystems.h"

#include "_Game/Sources/Features/Input/Systems/ScreenInputSystem.h"

namespace Kelmaro {

InputSystems::InputSystems(Contexts& contexts) : InjectableFeature("InputSystems") {
    Add<ScreenInputSystem>(contexts);
}

} // namespace Kelmaro
