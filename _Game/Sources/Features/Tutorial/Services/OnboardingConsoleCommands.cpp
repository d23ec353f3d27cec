/*
 * Gives the console four commands that work on the tutorial brains of the loaded scenes. Brains
 * are searched for when needed and never kept, so the results follow scene changes. Running acts
 * on a brain directly, while resetting and finishing write the stored flags under the key that
 * TutorialBrain::StorageKey builds; finishing then saves and restarts the game.
 */
#include "_Game/Sources/Features/Tutorial/Services/OnboardingConsoleCommands.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "_Game/Sources/Core/GameRestart.h"
#include "_Game/Sources/Features/Dungeon/Services/DungeonService.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialBrain.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialTriggers.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

#include <algorithm>
#include <fmt/ranges.h>

namespace Kelmaro {

namespace {

std::vector<Engine::Ref<TutorialBrain>> LoadedBrains() {
    // Inactive objects are included, so a tutorial whose object is switched off can still be
    // listed, run and finished.
    return Engine::FindObjectsOfType<TutorialBrain>(Engine::Search::IncludeInactive);
}

} // namespace

void OnboardingConsoleCommands::Init() {
    // Passed as a function rather than a ready list, so the keys can be gathered from the scenes
    // loaded at the time of asking.
    const auto keys = [] { return TutorialKeys(); };
    Engine::Commands().Add(this, "RunTutorial", &OnboardingConsoleCommands::RunTutorial, {{"uniqueKey", keys}});
    Engine::Commands().Add(this, "ListTutorials", &OnboardingConsoleCommands::ListTutorials);
    Engine::Commands().Add(this, "ResetTutorial", &OnboardingConsoleCommands::ResetTutorial, {{"uniqueKey", keys}});
    Engine::Commands().Add(this, "FinishTutorial", &OnboardingConsoleCommands::FinishTutorial);
}

std::vector<std::string> OnboardingConsoleCommands::TutorialKeys() {
    std::vector<std::string> keys;
    for (const Engine::Ref<TutorialBrain>& brain : LoadedBrains()) {
        keys.push_back(brain->uniqueKey);
    }
    return keys;
}

void OnboardingConsoleCommands::RunTutorial(std::string uniqueKey) {
    for (const Engine::Ref<TutorialBrain>& brain : LoadedBrains()) {
        if (brain->uniqueKey == uniqueKey) {
            // This call skips the question whether the tutorial may start, which BeginTutorial
            // would ask.
            brain->ProcessRunTutorial(brain->GetComponent<TutorialTrigger>());
            return;
        }
    }
    Engine::Log::Error("No tutorial of the loaded scenes has the key '{}'; the keys are: {}.", uniqueKey,
                       fmt::join(TutorialKeys(), ", "));
}

void OnboardingConsoleCommands::ListTutorials() {
    for (const Engine::Ref<TutorialBrain>& brain : LoadedBrains()) {
        // Zone and level are printed only for level triggers; a brain with a menu trigger is
        // listed by its key alone.
        if (const auto level = brain->GetComponent<LevelTutorialTrigger>()) {
            Engine::Log::Info("Level Tutorial Key: '{0}' zone: {1}, level {2}", brain->uniqueKey, level->zoneNumber,
                              level->levelNumber);
        } else {
            Engine::Log::Info("Tutorial Key: '{0}'", brain->uniqueKey);
        }
    }
}

void OnboardingConsoleCommands::ResetTutorial(std::string uniqueKey) {
    // A tutorial of a scene that is not loaded is known by its stored state; a mistyped key is known by neither.
    const std::string key = TutorialBrain::StorageKey(uniqueKey);
    // The scene search runs only when the store has no entry. Refusing an unknown key keeps a
    // typing mistake from creating a new entry.
    if (!_storage->HasKey(key) && std::ranges::count(TutorialKeys(), uniqueKey) == 0) {
        Engine::Log::Error("No tutorial has the key '{}'; the keys of the loaded scenes are: {}.", uniqueKey,
                           fmt::join(TutorialKeys(), ", "));
        return;
    }
    // Writing false rather than removing the entry keeps HasKey true, so the key stays accepted
    // when its scene is not loaded.
    _storage->SetBool(key, false);
}

void OnboardingConsoleCommands::FinishTutorial() {
    for (const Engine::Ref<TutorialBrain>& brain : LoadedBrains()) {
        _storage->SetBool(TutorialBrain::StorageKey(brain->uniqueKey), true);
    }
    // The position is written before the one Save below, so it is stored together with the
    // finished flags.
    _storage->SetInt(DungeonService::DungeonKey, 0);
    _storage->SetInt(DungeonService::ZoneKey, 1);
    // The restart unloads the scene that holds these commands, so it must not wait on them.
    _storage->Save();
    RestartGame();
}

} // namespace Kelmaro
