#pragma once

#include "_Game/Sources/Generated/Events/Interfaces/IAnyPausedListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyPausedRemovedListener.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"
#include "_KelmaroCommon/Scripts/Managers/UpdateManager.h"

class Contexts;

namespace Kelmaro {

/// The dimming overlay: shown while the game is paused, hidden otherwise.
/// Its listener lives in the Game context, which a new run resets; it then registers again, so it works in every run.
class PauseBlende final : public Engine::Behaviour,
                          public IAnyPausedListener,
                          public IAnyPausedRemovedListener,
                          public Common::IUpdateable {
public:
    void Init() override;
    void OnAnyPaused(GameEntity entity) override;
    void OnAnyPausedRemoved(GameEntity entity) override;
    void UpdateCallback() override;

private:
    void OnDestroy() override;
    void Register();

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<Common::UpdateManager> _updateManager{this};
    Engine::Ref<Engine::GameObject> _self;
    GameEntity _listener;
};

} // namespace Kelmaro
