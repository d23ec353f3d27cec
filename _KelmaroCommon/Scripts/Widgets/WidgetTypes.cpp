#include "_KelmaroCommon/Scripts/Widgets/WidgetTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_KelmaroCommon/Scripts/Widgets/CountdownLabel.h"
#include "_KelmaroCommon/Scripts/Widgets/Counter.h"
#include "_KelmaroCommon/Scripts/Widgets/HardwareButton.h"
#include "_KelmaroCommon/Scripts/Widgets/MainMenuHardwareButton.h"
#include "_KelmaroCommon/Scripts/Widgets/SmallWidgets.h"

namespace Kelmaro::Common {

void RegisterWidgetTypes(Engine::TypeRegistry& types) {
    types.Add<HardwareButton, ModalHardwareButton, UI::MainMenuHardwareButton>();
    types.Add<StoperIndicator, GUI::OpenURLButton, Kelmaro::GUI::BlankControl>();
    types.Add<GUI::Counter, CountdownLabel>();
}

} // namespace Kelmaro::Common
