#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {
template <class... Args>
class Event;
}

namespace Kelmaro {

class IBootOperation;

/// Brings the game up from the boot scene: loads the core and further scenes, runs the boot operations, and announces
/// that start-up is complete.
class BootStrapper final : public Engine::Behaviour {
public:
    /// Raised once per start, when everything is loaded and wired; subscribers run in the order they subscribed.
    static Engine::Event<>& BootDone();

    std::string coreScene;
    std::vector<std::string> additionalScenesToLoad;

    Engine::Task<> LoadScenes();
    void SetCoreSceneActive();
    Engine::Task<> InvokeBootOperations();

    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    Engine::Task<> Boot();

    Engine::InjectedList<IBootOperation> _bootOperations{this};
};

} // namespace Kelmaro
