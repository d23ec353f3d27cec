#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyTotalPointsListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Engine {
class TextRenderer;
}

namespace Kelmaro {

/// Shows the turn's point total, counting up to a higher total and giving it a punch when it gets there.
class TotalPointsLabel final : public Engine::Behaviour, public IAnyGameStateListener, public IAnyTotalPointsListener {
public:
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyTotalPoints(GameEntity entity, int value) override;

    /// The number the label shows now.
    int shown() const { return _shown; }

private:
    void OnDestroy() override;
    void Show(int value);
    /// Makes the label the Game context's points label and listens to the totals of this run.
    void RegisterForTheRun();

    Engine::Injected<Contexts> _contexts{this};
    Engine::Ref<Engine::TextRenderer> _text;
    MetaEntity _stateListener;
    GameEntity _labelEntity;
    int _shown = 0;
};

} // namespace Kelmaro
