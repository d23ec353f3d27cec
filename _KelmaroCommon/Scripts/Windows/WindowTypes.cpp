#include "_KelmaroCommon/Scripts/Windows/WindowTypes.h"

#include "_KelmaroCommon/Scripts/Windows/CloseWindowOnGameStart.h"
#include "_KelmaroCommon/Scripts/Windows/SingleWindowGroup.h"
#include "_KelmaroCommon/Scripts/Windows/TweenAnimateWindow.h"
#include "_KelmaroCommon/Scripts/Windows/WindowCompanions.h"

namespace Kelmaro::Common {

void RegisterWindowTypes(Engine::TypeRegistry& types) {
    types.Add<GUI::Window, GUI::SingleWindowGroup, GUI::TweenAnimateWindow, CloseWindowOnGameStart>();
    types.Add<GUI::CanvasGroupBouncyAnimation, GUI::CanvasGroupFadeAnimation>();
    types.Add<KelmaroCommon::ActivateGroupOnWindowOpenClose, KelmaroCommon::AnimateWindowOpenClose,
              KelmaroCommon::EnableAnimationInWindow, KelmaroCommon::ParticleOnWindowOpen>();
}

} // namespace Kelmaro::Common
