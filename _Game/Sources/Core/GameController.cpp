#include "_Game/Sources/Core/GameController.h"

#include "_Game/Sources/Core/FrameTimer.h"

namespace Kelmaro {

void GameController::Init() {
    // Made on this first request, so the timer reads the fixed step in force once the project is set up.
    _frameTimer->Update();
}

void GameController::FixedUpdate() {
    _frameTimer->Update();
    FixedStepUpdate();
}

void GameController::Update() {
    _frameTimer->Update();
    VariableStepUpdate();
}

void GameController::VariableStepUpdate() {}

void GameController::FixedStepUpdate() {}

} // namespace Kelmaro
