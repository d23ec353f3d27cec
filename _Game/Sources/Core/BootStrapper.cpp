/*
 * Runs start-up as one coroutine, launched from Start. Boot loads the scenes, makes the core scene
 * active, runs the boot operations, raises BootDone and finally destroys its own object. Each
 * stage is awaited before the next begins, and an exception caught on the way quits the
 * application with a failing exit code.
 */
#include "_Game/Sources/Core/BootStrapper.h"

#include "Engine/Console/DebugConsole.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/PerApplication.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Application.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/Scene.h"
#include "_Game/Sources/Core/FrameTimer.h"
#include "_Game/Sources/Core/IBootOperation.h"

namespace Kelmaro {
namespace {

struct BootDoneEvent {
    Engine::Event<> event;
};

} // namespace

// The event is held per application, not per BootStrapper, so listeners can subscribe without
// having the object, and before it starts.
Engine::Event<>& BootStrapper::BootDone() {
    return Engine::PerApplication<BootDoneEvent>().event;
}

void BootStrapper::Describe(Engine::Fields& fields) {
    fields.Add("coreScene", coreScene).Required();
    fields.Add("additionalScenesToLoad", additionalScenesToLoad);
}

void BootStrapper::Start() {
    // In every build, closed until the backquote key opens it.
    Engine::DebugConsole::Install();
    StartCoroutine(Boot());
}

Engine::Task<> BootStrapper::Boot() {
    try {
        Engine::Time::targetFrameRate(GameFrameRate);
        co_await LoadScenes();
        SetCoreSceneActive();
        co_await InvokeBootOperations();
        // Must stay after the boot operations, since listeners such as the loading screen take it
        // to mean that start-up is over.
        BootDone().Invoke();
        Engine::Destroy(gameObject());
    } catch (const std::exception& error) {
        // Left on the loading screen, the player would wait for ever: say why, and end.
        Engine::Log::Error("The game could not start: {}", error.what());
        Engine::Application::current().Quit(EXIT_FAILURE);
    }
}

Engine::Task<> BootStrapper::LoadScenes() {
    // The core scene is loaded before the additional ones, and these one at a time in list order.
    co_await Engine::Scenes::LoadAsync(coreScene);
    for (const std::string& scene : additionalScenesToLoad) {
        co_await Engine::Scenes::LoadAsync(scene);
    }
}

// Needs LoadScenes to have finished. A core scene that cannot be found throws, which Boot turns
// into a logged error and an exit.
void BootStrapper::SetCoreSceneActive() {
    const Engine::Ref<Engine::Scene> scene = Engine::Scenes::Find(coreScene);
    if (!scene) {
        throw Engine::Error("The core scene \"{}\" is not loaded.", coreScene);
    }
    Engine::Scenes::SetActive(scene);
}

Engine::Task<> BootStrapper::InvokeBootOperations() {
    for (IBootOperation* operation : _bootOperations.all()) {
        // Operations run strictly one after another, so a slow one holds back all that follow, and
        // BootDone with them.
        co_await operation->Invoke();
    }
}

} // namespace Kelmaro
