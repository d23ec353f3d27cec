/*
 * Scatters currency balls when a request flag is raised, and passes shared dependencies to a
 * static helper. The request wakes the reactive system, whose coroutine walks the ball spawners,
 * takes balls from the pool and lowers the flag after the last spawner. The work can span several
 * frames, so spawners may change or vanish between two balls.
 */
#include "_Game/Sources/Features/Board/Systems/BoardSystems.h"

#include "Engine/Core/Random.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/Board/Components/BoardComponents.h"
#include "_Game/Sources/Features/Board/Services/MechanicsHelper.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

namespace Kelmaro {

MechanicHelperInitSystem::MechanicHelperInitSystem(Contexts& contexts) : _contexts(contexts) {}

void MechanicHelperInitSystem::Initialize() {
    MechanicsHelper::Init(_contexts, Engine::Ref<Common::IObjectPoolService>(&*_uiPoolService),
                          Engine::Ref<PlayerConfig>(&*_playerConfig));
}

AbsorbItemsSpawnSystem::AbsorbItemsSpawnSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::SpawnAbsorbingItemsRequest())), _contexts(contexts) {}

void AbsorbItemsSpawnSystem::Execute(std::span<const GameEntity> /*entities*/) {
    Engine::StartRoutine(*this, SpawnBalls());
}

Engine::Task<> AbsorbItemsSpawnSystem::SpawnBalls() {
    GameContext& game = _contexts.game();
    // A copy, since spawned balls may join the context while the routine waits for the next frame.
    std::vector<GameEntity> spawners;
    // The list is gathered once, so a spawner that appears during the routine is not served by
    // this request.
    game.GetGroup(GameMatcher::BallSpawner()).GetEntities(spawners);
    const int perFrame = _dungeonsConfig->objectsSpawnPerFrame;
    int spawned = 0;
    for (const GameEntity& spawner : spawners) {
        // An earlier wait may have outlived this spawner, so each one is checked when its turn
        // comes.
        if (!spawner.isEnabled() || !spawner.hasTransform()) {
            continue;
        }
        // Held by value, so the loop below does not depend on the component still being there
        // after a wait.
        const BallSpawnerComponent settings = spawner.ballSpawner();
        const Engine::Vector3 centre = spawner.transform().instance->position();
        // Any resource type other than GameCurrency gets the scGameTemplate ball.
        const Engine::Ref<Engine::GameObject> template_ = settings.resourceType == ResourceType::GameCurrency
                                                              ? _playerConfig->gemTemplate
                                                              : _playerConfig->scGameTemplate;
        for (int i = 0; i < settings.BallsToSpawn; ++i) {
            // The box is centred on the spawner: a spawnBox.x of 4 gives offsets from -2 to 2.
            // Depth stays the spawner's own.
            const float x = Engine::Random::Range(-settings.spawnBox.x / 2, settings.spawnBox.x / 2);
            const float y = Engine::Random::Range(-settings.spawnBox.y / 2, settings.spawnBox.y / 2);
            _poolService->Create(template_, {centre.x + x, centre.y + y, centre.z});
            ++spawned;
            // The count runs across spawners, so the limit is per frame and not per spawner. With
            // a limit of 10 and two spawners of 6 balls, the wait comes after the second one's
            // fourth ball. A limit of 0 or less spawns everything without waiting and keeps the
            // modulo from dividing by zero.
            if (perFrame > 0 && spawned % perFrame == 0) {
                co_await Engine::NextFrame();
            }
        }
    }
    game.isSpawnAbsorbingItemsRequest(false);
}

CellItemsSystem::CellItemsSystem(Contexts& contexts) : InjectableFeature("CellItemsSystem") {
    Add<AbsorbItemsSpawnSystem>(contexts);
}

} // namespace Kelmaro
