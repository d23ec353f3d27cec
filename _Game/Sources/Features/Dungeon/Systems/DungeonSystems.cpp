/*
 * Reacts to changes on the Input, Game and Meta contexts to start a level, move it on, fade its
 * artwork, take it down and keep the progress and the attempt count. A load request claims the
 * level in DungeonService, and the removal on the way from the end screen to the menu releases
 * that claim. Work that spans frames runs as routines, so the claim flag and the removal flag in
 * the service keep loads and removals from overlapping. The game result on the Meta context
 * decides which level loads, whether progress is stored and whether the attempt count restarts.
 */
#include "_Game/Sources/Features/Dungeon/Systems/DungeonSystems.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Sources/Core/GameController.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Dungeon/Services/DungeonService.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Input/InputMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"
#include "_KelmaroCommon/Scripts/Storage/StoredRange.h"

#include <exception>

namespace Kelmaro {

using Engine::Task;

namespace {

// An entity without a game state gives false, so the filters can pass in whatever their collectors
// gathered.
bool IsState(const MetaEntity& entity, GameState current) {
    return entity.hasGameState() && entity.gameState().current == current;
}

} // namespace

LoadDungeonSystem::LoadDungeonSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input().CreateCollector(InputMatcher::LoadDungeonRequest())), _contexts(contexts) {}

void LoadDungeonSystem::Execute(std::span<const InputEntity> /*entities*/) {
    // Lowered before the claim is tried, so that a refused request is used up too and the next
    // press raises the flag as a fresh change.
    _contexts.input().isLoadDungeonRequest(false);
    if (!_dungeonService->TryClaimLevel()) {
        Engine::Log::Info("A level is loading or in play already; the request to start one is ignored.");
        return;
    }
    MetaContext& meta = _contexts.meta();
    // Read at the request and passed by value, so the wait in Load cannot alter the choice. With
    // no result yet, the level that the stored progress names is loaded.
    const bool afterWin = meta.hasGameResult() && meta.gameResult().value == GameResult::Success;
    Engine::StartRoutine(*this, Load(afterWin));
}

Engine::Until LoadDungeonSystem::RemovalEnded() const {
    return Engine::Until([this] { return !_dungeonService->isRemovingLevel(); });
}

Task<> LoadDungeonSystem::Load(bool afterWin) {
    // The end of a removal resets the Game context, which would wipe a level that loaded meanwhile.
    co_await RemovalEnded();
    // A catch block cannot contain co_await, so the exception is kept here and the clean-up is
    // awaited after the handler. The rethrow comes last; should AbandonLoad throw as well, its
    // error goes out instead of this one.
    std::exception_ptr failure;
    try {
        if (afterWin) {
            co_await _dungeonService->LoadNextDungeon();
        } else {
            co_await _dungeonService->RestartCurrentDungeon();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await _dungeonService->AbandonLoad();
        std::rethrow_exception(failure);
    }
}

WaveProgressionSystem::WaveProgressionSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CombatClock())), _contexts(contexts) {}

bool WaveProgressionSystem::Filter(GameEntity entity) const {
    return entity.hasCombatClock() && entity.combatClock().current == CombatClockState::EnemyKilledCheck;
}

void WaveProgressionSystem::Execute(std::span<const GameEntity> entities) {
    // A fight outside a level, as a scene of its own sets one up, has no wave to move on and leaves its clock alone.
    if (!_dungeonService->isLevelClaimed()) {
        return;
    }
    // The killed flag is tested and not the size of the group, since a killed enemy can still be
    // in it. With three enemies of which two are killed the clock goes on; with all three killed
    // ProgressDungeon takes over and the clock is not moved here. An empty group counts as cleared
    // as well.
    auto& enemies = _contexts.game().GetGroup(GameMatcher::Enemy());
    const auto living = enemies.GetEntities();
    const bool anyAlive = std::ranges::any_of(living, [](const GameEntity& enemy) { return !enemy.isKilled(); });
    if (anyAlive) {
        entities.front().combatClock().ProgressClock(_contexts);
    } else {
        Engine::StartRoutine(*this, _dungeonService->ProgressDungeon());
    }
}

FadeDungeonAfterVacuumSystem::FadeDungeonAfterVacuumSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CombatClock())), _contexts(contexts) {}

// Lets through any clock change during play; Execute then picks out those that enter or leave the
// sling phase.
bool FadeDungeonAfterVacuumSystem::Filter(GameEntity entity) const {
    MetaContext& meta = _contexts.meta();
    return entity.hasCombatClock() && meta.hasGameState() && meta.gameState().current == GameState::Gameplay;
}

void FadeDungeonAfterVacuumSystem::Execute(std::span<const GameEntity> entities) {
    auto& artwork = _contexts.game().GetGroup(GameMatcher::MiniGameSpriteRenderer());
    for (const GameEntity& clock : entities) {
        const CombatClockComponent& state = clock.combatClock();
        // Looks at both ends of the change: ShurikenSpin as the current state means the phase
        // begins, as the previous one that it is over. Other changes leave the artwork as it is.
        if (state.current != CombatClockState::ShurikenSpin && state.previous != CombatClockState::ShurikenSpin) {
            continue;
        }
        const bool entering = state.current == CombatClockState::ShurikenSpin;
        for (const GameEntity& piece : artwork.GetEntities()) {
            const Engine::Ref<Engine::SpriteRenderer> renderer = piece.miniGameSpriteRenderer().value;
            if (!renderer) {
                continue;
            }
            // The tween writes the whole colour, so red, green and blue are taken once here and
            // only alpha moves. A tint set during the fade would be overwritten by its next step.
            const Engine::Color colour = renderer->color;
            // Entering runs from 0 to 1 in zero seconds, leaving from 1 to 0 in FadeOutSeconds.
            // Both start from a fixed alpha, not from the one that the piece has at that moment.
            Engine::Tweens::Value(renderer, entering ? 0.0f : 1.0f, entering ? 1.0f : 0.0f,
                                  entering ? 0.0f : FadeOutSeconds, [renderer, colour](float alpha) {
                                      renderer->color = Engine::Color{colour.r, colour.g, colour.b, alpha};
                                  });
        }
    }
}

RemoveGameSceneSystem::RemoveGameSceneSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::GameState())), _contexts(contexts) {}

// The previous state matters: the menu reached from anywhere but the end screen has no level to
// take down.
bool RemoveGameSceneSystem::Filter(MetaEntity entity) const {
    return IsState(entity, GameState::MainMenu) && entity.gameState().previous == GameState::GameOver;
}

void RemoveGameSceneSystem::Execute(std::span<const MetaEntity> entities) {
    for (size_t i = 0; i < entities.size(); ++i) {
        Engine::StartRoutine(*this, Remove());
    }
}

Task<> RemoveGameSceneSystem::Remove() {
    // Both flags change before the first await, so a request made during the removal can claim the
    // new level at once and then waits in LoadDungeonSystem::Load.
    _dungeonService->ReleaseLevel();
    _dungeonService->isRemovingLevel(true);
    std::exception_ptr failure;
    try {
        co_await RemoveLevel();
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared also after a failure, so that the next level is never kept waiting for good.
    _dungeonService->isRemovingLevel(false);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

Task<> RemoveGameSceneSystem::RemoveLevel() {
    co_await _dungeonService->UnloadCurrentStage();
    // Looked up first, so that the removal also gets through when the game scene is not loaded.
    if (Engine::Scenes::Find(_dungeonsFeatureConfig->gameScene)) {
        co_await Engine::Scenes::UnloadAsync(_dungeonsFeatureConfig->gameScene);
    }
    // Comes after the unloads, because assets that a loaded scene still refers to would count as
    // used.
    co_await Engine::Resources::UnloadUnusedAssets();
    co_await Engine::NextFixedStep();
    co_await Engine::NextFrame();
    co_await Engine::EndOfFrame();
    _objectPoolService->Clean();
    _objectPoolService->Clear();
    for (int frame = 0; frame < 3; ++frame) {
        co_await Engine::EndOfFrame();
    }
    for (const Engine::Ref<GameController>& controller :
         Engine::FindObjectsOfType<GameController>(Engine::Search::IncludeInactive)) {
        controller->Clear();
    }
    // A press of Play in these last frames was forgotten with the collectors while its flag stayed set, which would
    // leave the button dead; raising it afresh lets the next fixed step start the level.
    InputContext& input = _contexts.input();
    if (input.isLoadDungeonRequest()) {
        input.isLoadDungeonRequest(false);
        input.isLoadDungeonRequest(true);
    }
    // Last, with no await behind it: the waiting load is let go only once the context is empty,
    // and its new entities are not wiped.
    _contexts.game().Reset();
}

SaveDungeonSystem::SaveDungeonSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::MainMenu) {}

void SaveDungeonSystem::OnEnter(GameState /*previous*/) {
    MetaContext& meta = _contexts.meta();
    // A lost level, or a menu reached before any level was played, leaves the stored progress
    // alone.
    if (!meta.hasCurrentDungeon() || !meta.hasGameResult() || meta.gameResult().value == GameResult::Failure) {
        return;
    }
    const int dungeon = meta.currentDungeon().Number;
    const int zone = meta.currentZone().number;
    // Dungeon numbers count from zero. In a zone of three, winning dungeon 1 stores dungeon 2 of
    // the same zone, while winning dungeon 2 fails the test (3 < 3) and stores dungeon 0 of the
    // next zone.
    if (dungeon + 1 < static_cast<int>(meta.currentZone().config->dungeons.size())) {
        _dungeonService->StoreProgress(zone, dungeon + 1);
    } else {
        _dungeonService->StoreProgress(zone + 1, 0);
    }
}

LevelAttemptResetSystem::LevelAttemptResetSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::GameState())), _contexts(contexts) {}

bool LevelAttemptResetSystem::Filter(MetaEntity entity) const {
    MetaContext& meta = _contexts.meta();
    return IsState(entity, GameState::MainMenu) && meta.hasGameResult() &&
           meta.gameResult().value == GameResult::Success;
}

void LevelAttemptResetSystem::Execute(std::span<const MetaEntity> /*entities*/) {
    // Zero and not one, because LevelAttemptSystem adds one on the entry into play, which makes
    // the next try attempt 1.
    _contexts.meta().ReplaceCurrentLevelAttempt(0);
}

LevelAttemptSystem::LevelAttemptSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::GameState())), _contexts(contexts) {}

bool LevelAttemptSystem::Filter(MetaEntity entity) const {
    return IsState(entity, GameState::Gameplay);
}

void LevelAttemptSystem::Execute(std::span<const MetaEntity> /*entities*/) {
    MetaContext& meta = _contexts.meta();
    const int attempt = meta.hasCurrentLevelAttempt()
                            ? meta.currentLevelAttempt().value + 1
                            : Common::GetIntWithin(*_storageService, LevelAttemptKey, 1, 1, Common::LargestStoredCount);
    meta.ReplaceCurrentLevelAttempt(attempt);
    _storageService->SetInt(LevelAttemptKey, attempt);
}

} // namespace Kelmaro
