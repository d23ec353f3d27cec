/*
 * Connects the engine's callbacks to the two system pipelines. Init prepares both; after that each
 * Update or FixedUpdate refreshes the shared FrameTimer and runs its own pipeline, execute before
 * cleanup. OnDestroy tears both down.
 */
#include "_Game/Sources/Core/GameController.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Core/ContextsIdExtensions.h"
#include "_Game/Sources/Core/FixedStepSystems.h"
#include "_Game/Sources/Core/FrameTimer.h"
#include "_Game/Sources/Core/VariableStepSystems.h"
#include "_Game/Sources/Generated/Contexts.h"

namespace Kelmaro {

void GameController::Init() {
    // Hooked before the pipelines initialise, so that entities created while they do so get their
    // Id too.
    ContextsIdExtensions::SubscribeId(*_contexts, this);
    InitCoreSystems(*_variableStepSystems, *_fixedStepSystems, *_container);
}

void GameController::InitCoreSystems(VariableStepSystems& variableStepSystems, FixedStepSystems& fixedStepSystems,
                                     Engine::Container& container) {
    // Injection comes before Initialize, so that systems have their services when they set
    // themselves up.
    variableStepSystems.IncjectSelfAndChildren(container);
    variableStepSystems.Initialize();
    fixedStepSystems.IncjectSelfAndChildren(container);
    fixedStepSystems.Initialize();
}

void GameController::FixedUpdate() {
    // Both callbacks write to the same timer, so each refreshes it first; otherwise a fixed step
    // would read the clocks of the last rendered frame.
    _frameTimer->Update();
    FixedStepUpdate();
}

void GameController::Update() {
    _frameTimer->Update();
    VariableStepUpdate();
}

void GameController::VariableStepUpdate() {
    // A system that throws ends the run here: the engine logs it, and the cleanup waits for the next frame.
    _variableStepSystems->Execute();
    _variableStepSystems->Cleanup();
}

void GameController::FixedStepUpdate() {
    _fixedStepSystems->Execute();
    _fixedStepSystems->Cleanup();
}

void GameController::Clear() {
    _fixedStepSystems->ClearReactiveSystems();
}

void GameController::OnDestroy() {
    // A controller can be destroyed before its pipelines were injected; then there is nothing to
    // tear down.
    if (_fixedStepSystems) {
        _fixedStepSystems->TearDown();
    }
    if (_variableStepSystems) {
        _variableStepSystems->TearDown();
    }
}

} // namespace Kelmaro
