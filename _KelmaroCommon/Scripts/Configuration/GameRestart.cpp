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
    } catch (const std::exception&) {
        // A restart is a debugging aid; the game goes on as it is.
    }
}

} // namespace

BetterEvent<>& GameRestart::Restarting() {
    return PerApplication<RestartEvents>().restarting;
}

void GameRestart::Start() {
    StartRoutine(ApplicationLifetime(), Restart());
}

} // namespace Kelmaro::Common
