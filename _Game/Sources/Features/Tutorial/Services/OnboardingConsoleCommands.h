#pragma once

#include "Engine/Injection/Injected.h"

#include <string>
#include <vector>

namespace Kelmaro {

namespace Common {
class IStorageService;
}

class DungeonService;
class OnboardingService;

/// Debug console commands that run, list, reset and finish the tutorials of the loaded scenes: `RunTutorial`,
/// `ListTutorials`, `ResetTutorial`, `FinishTutorial`.
class OnboardingConsoleCommands final : public Engine::Injectable {
public:
    /// Runs the first tutorial of that key at once, whether or not it has been finished.
    void RunTutorial(std::string uniqueKey);
    void ListTutorials();
    /// Forgets that the tutorial has been finished.
    void ResetTutorial(std::string uniqueKey);
    /// Marks every tutorial of the loaded scenes finished, puts the player at the start and starts the game again.
    void FinishTutorial();

private:
    void Init() override;
    static std::vector<std::string> TutorialKeys();

    Engine::Injected<Common::IStorageService> _storage{this};
    Engine::Injected<OnboardingService> _onboardingService{this};
    Engine::Injected<DungeonService> _dungeonService{this};
};

} // namespace Kelmaro
