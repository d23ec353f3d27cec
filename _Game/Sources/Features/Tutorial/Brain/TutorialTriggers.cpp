/*
 * Decides when a tutorial begins and hands it to a brain. The level and menu triggers each create
 * a meta entity in Init that listens for game state changes, and call the shared Trigger when the
 * state, zone and level match. Trigger finds the brain, subscribes to its finish event and begins
 * the tutorial; that event later comes back to run a waiting callback.
 */
#include "_Game/Sources/Features/Tutorial/Brain/TutorialTriggers.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Fields.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialBrain.h"
#include "_Game/Sources/Features/Tutorial/Services/OnboardingService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <utility>

namespace Kelmaro {

void TutorialTrigger::Describe(Engine::Fields& fields) {
    fields.Add("tutorialBrain", tutorialBrain).Tooltip("Left empty, the brain on this object.");
}

void TutorialTrigger::Trigger() {
    if (!tutorialBrain) {
        tutorialBrain = GetComponent<TutorialBrain>();
        if (!tutorialBrain) {
            Engine::Log::Warning(this, "The tutorial trigger on '{}' has no tutorial brain to start.", name());
            return;
        }
    }
    // Trigger can run many times, and without the flag each run would add another handler.
    // Subscribing precedes BeginTutorial because the brain also raises onFinished when it refuses
    // to start.
    if (!_listensToBrain) {
        tutorialBrain->onFinished.Add(this, &TutorialTrigger::OnTutorialFinished);
        _listensToBrain = true;
    }
    tutorialBrain->BeginTutorial(Engine::Ref<TutorialTrigger>(this));
}

void TutorialTrigger::TriggerWithCallback(std::function<void()> callback) {
    // Stored before Trigger, so that a refusal reported at once still finds it. A callback left
    // waiting from an earlier call is replaced and never runs.
    _completedCallback = std::move(callback);
    Trigger();
}

void TutorialTrigger::OnTutorialFinished() {
    if (_completedCallback) {
        // The member is emptied before the call, so a callback that calls TriggerWithCallback
        // again keeps its new callback.
        std::exchange(_completedCallback, {})();
    }
}

bool TutorialTrigger::IsAtLevel(Contexts& contexts, int zone, int level) {
    MetaContext& meta = contexts.meta();
    // Both components must exist before their values are read, so the checks come first.
    return meta.hasCurrentZone() && meta.hasCurrentDungeon() && meta.currentZone().number == zone &&
           meta.currentDungeon().Number == level;
}

void TutorialTrigger::OnDestroy() {
    if (_listener.isEnabled()) {
        _listener.Destroy();
    }
}

void LevelTutorialTrigger::Describe(Engine::Fields& fields) {
    TutorialTrigger::Describe(fields);
    fields.Add("zoneNumber", zoneNumber);
    fields.Add("levelNumber", levelNumber);
}

void LevelTutorialTrigger::Init() {
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
    _onboardingService->RegisterOnboardingLevel(zoneNumber, levelNumber);
}

void LevelTutorialTrigger::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                          const GameState& /*previous*/) {
    // A config marked as dummy keeps the tutorial from starting even at the matching level.
    if (current == GameState::Gameplay && !_dungeonsConfig->isDummy && IsAtLevel(*_contexts, zoneNumber, levelNumber)) {
        Trigger();
    }
}

void MenuTutorialTrigger::Describe(Engine::Fields& fields) {
    TutorialTrigger::Describe(fields);
    fields.Add("zoneNumber", zoneNumber);
    fields.Add("levelNumber", levelNumber);
}

void MenuTutorialTrigger::Init() {
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
}

void MenuTutorialTrigger::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                         const GameState& /*previous*/) {
    if (current == GameState::MainMenu && IsAtLevel(*_contexts, zoneNumber, levelNumber)) {
        Trigger();
    }
}

} // namespace Kelmaro
