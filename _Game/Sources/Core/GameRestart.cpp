#include "_Game/Sources/Core/GameRestart.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "_Game/Sources/Generated/Contexts.h"

namespace Kelmaro {
namespace {

Engine::Task<> Restart() {
    try {
        std::vector<std::string> loaded;
        for (const Engine::Ref<Engine::Scene>& scene : Engine::Scenes::loaded()) {
            loaded.push_back(scene->name());
        }
        for (const std::string& scene : loaded) {
            co_await Engine::Scenes::UnloadAsync(scene);
        }
        // Only now: the views and systems of the scenes let go of their entities as the scenes unload.
        Contexts::sharedInstance(nullptr);
        co_await Engine::Scenes::LoadAsync(0, Engine::LoadSceneMode::Single);
    } catch (const std::exception& error) {
        Engine::Log::Error("The game could not restart: {}", error.what());
    }
}

} // namespace

Engine::Routine RestartGame() {
    return Engine::StartRoutine(Engine::ApplicationLifetime(), Restart());
}

} // namespace Kelmaro
