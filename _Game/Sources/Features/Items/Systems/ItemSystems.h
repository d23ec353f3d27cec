#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/GameState/Systems/EnterGameStateSystem.h"
#include "_Game/Sources/Features/Items/Config/SkillType.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

class Contexts;

namespace Kelmaro::Common {
class IObjectPoolService;
}

namespace Kelmaro {

class CharacterProgressionService;
class ItemConfig;
class PlayerConfig;
class SimpleUpgradesService;
class SkillService;

/// The nearest integer, ties to the even one, of a value already formed in single precision.
int RoundHalfEven(float value);
/// Toward zero.
int Truncate(float value);

/// Hands the run the current dungeon's items to offer, each time a run starts.
class InitProgressionItemsSystem final : public EnterGameStateSystem {
public:
    explicit InitProgressionItemsSystem(Contexts& contexts);

private:
    void OnEnter(GameState previous) override;
};

/// Base of the systems that turn a bought item of one kind into a change of the player.
class ItemSystem : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    ItemSystem(Contexts& contexts, SkillType kind);

protected:
    /// Called once per bought copy of the system's kind.
    virtual void Apply(const ItemConfig& item, GameEntity player) = 0;
    /// The summed bonus of every bought item of the system's kind, this one included.
    float Total() const;

    Contexts& _contexts;
    SkillType _kind;
    Engine::Injected<SkillService> _skillService{this};

private:
    bool Filter(GameEntity entity) const final { return entity.hasShopItem(); }
    void Execute(std::span<const GameEntity> entities) final;
};

/// An extra shuriken in every sling phase for the rest of the run.
class AddShurikenByItemSystem final : public ItemSystem {
public:
    explicit AddShurikenByItemSystem(Contexts& contexts);

private:
    void Apply(const ItemConfig& item, GameEntity player) override;
};

/// Heals a share of the maximum health at once.
class HealPlayerByItemSystem final : public ItemSystem {
public:
    explicit HealPlayerByItemSystem(Contexts& contexts);

private:
    void Apply(const ItemConfig& item, GameEntity player) override;

    Engine::Injected<Common::IObjectPoolService> _poolService{this};
};

/// Raises the maximum health by the share of all such items, a moment after the purchase; may heal as well.
class RaiseMaxHealthByItemSystem final : public ItemSystem {
public:
    explicit RaiseMaxHealthByItemSystem(Contexts& contexts);

    /// Seconds of real time between the purchase and the raise, so that the pick window is gone when it shows.
    static constexpr float Delay = 0.5f;

private:
    void Apply(const ItemConfig& item, GameEntity player) override;
    void Raise(const ItemConfig& item);

    Engine::Injected<CharacterProgressionService> _progressionService{this};
    Engine::Injected<SimpleUpgradesService> _upgradesService{this};
    Engine::Injected<Common::IObjectPoolService> _poolService{this};
};

/// Recomputes the damage bonus from the attack and the share of all attack items.
class RaiseAttackBoostByItemSystem final : public ItemSystem {
public:
    explicit RaiseAttackBoostByItemSystem(Contexts& contexts);

private:
    void Apply(const ItemConfig& item, GameEntity player) override;

    Engine::Injected<CharacterProgressionService> _progressionService{this};
    Engine::Injected<SimpleUpgradesService> _upgradesService{this};
};

/// Recomputes the armour from the defence and the share of all armour items.
class RaiseArmorByItemSystem final : public ItemSystem {
public:
    explicit RaiseArmorByItemSystem(Contexts& contexts);

private:
    void Apply(const ItemConfig& item, GameEntity player) override;

    Engine::Injected<CharacterProgressionService> _progressionService{this};
};

/// Recomputes the critical damage factor from the base stats and all such items.
class RaiseCritDamageModifierByItemSystem final : public ItemSystem {
public:
    explicit RaiseCritDamageModifierByItemSystem(Contexts& contexts);

private:
    void Apply(const ItemConfig& item, GameEntity player) override;

    Engine::Injected<PlayerConfig> _playerConfig{this};
};

/// Recomputes the critical-hit chance from the base stats and all such items.
class RaiseCritChanceByItemSystem final : public ItemSystem {
public:
    explicit RaiseCritChanceByItemSystem(Contexts& contexts);

private:
    void Apply(const ItemConfig& item, GameEntity player) override;

    Engine::Injected<PlayerConfig> _playerConfig{this};
};

/// Recomputes the evasion chance from the base stats and all such items.
class RaiseEvasionChanceByItemSystem final : public ItemSystem {
public:
    explicit RaiseEvasionChanceByItemSystem(Contexts& contexts);

private:
    void Apply(const ItemConfig& item, GameEntity player) override;

    Engine::Injected<PlayerConfig> _playerConfig{this};
};

/// Recomputes the share of dealt damage that returns as health.
class RaiseLifestealByItemSystem final : public ItemSystem {
public:
    explicit RaiseLifestealByItemSystem(Contexts& contexts);

private:
    void Apply(const ItemConfig& item, GameEntity player) override;

    Engine::Injected<PlayerConfig> _playerConfig{this};
};

/// Recomputes the bullets of each attack from one and all such items.
class RaiseMultipleAttackByItemSystem final : public ItemSystem {
public:
    explicit RaiseMultipleAttackByItemSystem(Contexts& contexts);

private:
    void Apply(const ItemConfig& item, GameEntity player) override;
};

/// Heals the player by its life steal share of the damage that a hit dealt.
class LifeStealSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit LifeStealSystem(Contexts& contexts);

private:
    bool Filter(GameEntity /*entity*/) const override { return true; }
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<PlayerConfig> _playerConfig{this};
    Engine::Injected<Common::IObjectPoolService> _poolService{this};
};

/// Opens the item pick each time the fight's clock reaches it.
class NewItemOnSpinSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit NewItemOnSpinSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<PlayerConfig> _playerConfig{this};
};

} // namespace Kelmaro
