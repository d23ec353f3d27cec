#include "_Game/Sources/Features/Dungeon/Views/StartDungeonRequestButton.h"

#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Button.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Input/InputContext.h"

namespace Kelmaro::Views {

void StartDungeonRequestButton::Awake() {
    _button = RequireComponent<Engine::Button>();
    _button->onClick.Add(this, &StartDungeonRequestButton::Click);
}

void StartDungeonRequestButton::Click() {
    _contexts->input().isLoadDungeonRequest(true);
    _button->interactable = false;
    // A delayed call runs on real time, so the rest ends also while the game is paused.
    Engine::Tweens::DelayedCall(this, RestSeconds, [button = _button] {
        if (button) {
            button->interactable = true;
        }
    });
}

} // namespace Kelmaro::Views
