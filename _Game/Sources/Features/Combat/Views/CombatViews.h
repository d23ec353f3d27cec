#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Tweens/Tween.h"
#include "_Game/Sources/Features/Health/Views/PlayerHealthViews.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyArmorListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyAttackBoostLevelListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCombatClockListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyShopItemListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnySimpleUpgradeBaseDamageListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IShieldListener.h"

namespace Engine {
class HingeJoint2D;
class ParticleSystem;
class Text;
} // namespace Engine

namespace Kelmaro {

class PlayerService;

/// The shield points over a character, with a little jump at each change.
class ShieldLabel final : public Engine::Behaviour, public IGameObjectEntity, public IShieldListener {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void OnShield(GameEntity entity, int value) override;

private:
    void Show(int value);

    Engine::Ref<Engine::Text> _text;
};

/// The player's armour as a number on the screen.
class PlayerArmorWidget final : public GameStateView, public IAnyArmorListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyArmor(GameEntity entity, int value) override;

    Engine::Ref<Engine::Text> text;

private:
    void Show();
};

/// The damage of the player's shots as a number on the screen, kept up with bought items, perks and upgrades.
class PlayerDamageWidget final : public GameStateView,
                                 public IAnyShopItemListener,
                                 public IAnySimpleUpgradeBaseDamageListener,
                                 public IAnyAttackBoostLevelListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyShopItem(GameEntity entity, const Engine::Ref<ItemConfig>& itemConfig) override;
    void OnAnySimpleUpgradeBaseDamage(MetaEntity entity, int level) override;
    void OnAnyAttackBoostLevel(MetaEntity entity, int value) override;

    /// Shows the damage that the player service works out now.
    void SetDamage();

    Engine::Ref<Engine::Text> text;

private:
    Engine::Injected<PlayerService> _playerService{this};
};

/// Lets the player character run between waves and stop when the run is over.
class PlayerRunPhaseVisuals final : public GameStateView, public IAnyCombatClockListener {
public:
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyCombatClock(GameEntity entity, const CombatClockState& current,
                          const CombatClockState& previous) override;

private:
    void Listen();
};

/// A burst of particles a moment after the item pick closes.
class SkillSelectionParticle final : public GameStateView, public IAnyCombatClockListener {
public:
    /// Seconds of real time between the close of the pick and the burst.
    static constexpr float BurstDelay = 0.25f;

    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyCombatClock(GameEntity entity, const CombatClockState& current,
                          const CombatClockState& previous) override;

private:
    void Listen();

    Engine::Ref<Engine::ParticleSystem> _particle;
    Engine::Tween _burst;
    /// The clock as the last event left it. A frame delivers one event with the clock as it ends the frame, so when
    /// the player's turn ends in the frame that left the pick, that event's previous state is the turn, not the pick.
    CombatClockState _lastSeen = CombatClockState::None;
};

/// Follows the vacuum's intake while the vacuum works during the sling phase, and swings back home otherwise.
class FollowPositionBehaviour final : public Engine::Behaviour {
public:
    /// Seconds that the way home takes.
    static constexpr float ReturnSeconds = 0.5f;

    void Describe(Engine::Fields& fields) override;

    Engine::Vector3 offset;
    std::vector<Engine::Ref<Engine::HingeJoint2D>> joints;

private:
    void Start() override;
    void Update() override;
    void SetLimits(float degrees);

    Engine::Injected<Contexts> _contexts{this};
    Engine::Vector3 _defaultPosition;
    Engine::Ref<Engine::Transform> _target;
    Engine::Tween _tween;
};

} // namespace Kelmaro
