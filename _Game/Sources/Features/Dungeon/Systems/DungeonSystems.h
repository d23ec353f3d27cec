#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Routines/Routine.h"
#include "_Game/Sources/Features/GameState/Systems/EnterGameStateSystem.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"
#include "_Game/Sources/Generated/Input/InputEntity.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <string_view>

class Contexts;

namespace Kelmaro::Common {
class IObjectPoolService;
class IStorageService;
} // namespace Kelmaro::Common

namespace Kelmaro {

class DungeonService;
class DungeonsFeatureConfig;

/// Starts a level when the player asks for one: the next after a win, else the one that the progress names. A request
/// while a level is loading or in play is ignored; one made while the last level is still being removed waits for it.
class LoadDungeonSystem final : public Engine::Entities::ReactiveSystem<InputEntity>, public Engine::Injectable {
public:
    explicit LoadDungeonSystem(Contexts& contexts);

private:
    bool Filter(InputEntity entity) const override { return entity.isLoadDungeonRequest(); }
    void Execute(std::span<const InputEntity> entities) override;
    Engine::Task<> Load(bool afterWin);
    Engine::Until RemovalEnded() const;

    Contexts& _contexts;
    Engine::Injected<DungeonService> _dungeonService{this};
};

/// Moves the level in play on once the clock's check finds no live enemy, and the clock on while one is left.
class WaveProgressionSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit WaveProgressionSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<DungeonService> _dungeonService{this};
};

/// Shows the board's mini-game artwork at once for the sling phase and fades it out after it.
class FadeDungeonAfterVacuumSystem final : public Engine::Entities::ReactiveSystem<GameEntity>,
                                           public Engine::Injectable {
public:
    static constexpr float FadeOutSeconds = 0.5f;

    explicit FadeDungeonAfterVacuumSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
};

/// Takes the level down on the way back from the end screen: board, game scene, pooled objects, then every Game
/// entity, so that the next level starts from nothing.
class RemoveGameSceneSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
public:
    explicit RemoveGameSceneSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity entity) const override;
    void Execute(std::span<const MetaEntity> entities) override;
    Engine::Task<> Remove();
    Engine::Task<> RemoveLevel();

    Contexts& _contexts;
    Engine::Injected<DungeonService> _dungeonService{this};
    Engine::Injected<DungeonsFeatureConfig> _dungeonsFeatureConfig{this};
    Engine::Injected<Common::IObjectPoolService> _objectPoolService{this};
};

/// Stores the level to play next on entering the menu, unless the last level was lost.
class SaveDungeonSystem final : public EnterGameStateSystem {
public:
    explicit SaveDungeonSystem(Contexts& contexts);

private:
    void OnEnter(GameState previous) override;

    Engine::Injected<DungeonService> _dungeonService{this};
};

/// Counts the attempts at a level from the start again once it is won.
class LevelAttemptResetSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
public:
    explicit LevelAttemptResetSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity entity) const override;
    void Execute(std::span<const MetaEntity> entities) override;

    Contexts& _contexts;
};

/// Counts an attempt at the level on every entry into play, and stores the count.
class LevelAttemptSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
public:
    static constexpr std::string_view LevelAttemptKey = "kel.levelAttempt";

    explicit LevelAttemptSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity entity) const override;
    void Execute(std::span<const MetaEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<Common::IStorageService> _storageService{this};
};

} // namespace Kelmaro
