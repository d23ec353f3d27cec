#include "_KelmaroCommon/Scripts/Configuration/GameRestart.h"

#include "Engine/Core/PerApplication.h"
#include "Engine/Scene/Scene.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {
namespace {

struct RestartEvents {
    BetterEvent<> restarting;
};

Task<> Restart() {
    try {
        std::vector<std::string> names;
        for (const Ref<Scene>& scene : Scenes::loaded()) {
            names.push_back(scene->name());
        }
        for (std::string& name : names) {
            co_await Scenes::UnloadAsync(std::move(name));
        }
        GameRestart::Restarting().Invoke();
        co_await Scenes::LoadAsync(0, LoadSceneMode::Single);
    } catch (const std::exception& error) {
        // The scenes that are still loaded go on as they are; whoever asked for the restart must learn why not.
        Log::Error("The game could not restart: {}", error.what());
    }
}

} // namespace

BetterEvent<>& GameRestart::Restarting() {
    return PerApplication<RestartEvents>().restarting;
}

Routine GameRestart::Start() {
    return StartRoutine(ApplicationLifetime(), Restart());
}

} // namespace Kelmaro::Common
