#pragma once

#include "Engine/Core/Curves.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Tweens/Tween.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyMaxHealthListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyStatusEffectsListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IArmorListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IHealthListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IKilledListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IReviveListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

class Contexts;

namespace Engine {
class Image;
class MeshRenderer;
class SpriteRenderer;
class Text;
} // namespace Engine

namespace Kelmaro::Common {
class IObjectPoolService;
}

namespace Kelmaro {

class EnemyConfig;

/// Gives a character its starting health, full.
class AddHealthComponent final : public Engine::Behaviour, public IGameObjectEntity {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}

    int health = 10;
};

/// The armour number over a character, hidden while there is none.
class ArmorLabel final : public Engine::Behaviour, public IGameObjectEntity, public IArmorListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void OnArmor(GameEntity entity, int value) override;

    Engine::Ref<Engine::Text> healthText;

private:
    Contexts* _contexts = nullptr;
};

/// Hides its object when the character is killed.
class DisableOnDead final : public Engine::Behaviour, public IGameObjectEntity, public IKilledListener {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void OnKilled(GameEntity entity) override;
};

/// Shows its object again when the character is revived.
class EnableOnRevive final : public Engine::Behaviour, public IGameObjectEntity, public IReviveListener {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void OnRevive(GameEntity entity) override;
};

/// Keeps a blink colour for the character's renderers; it shows no blink.
class HealthBlinkBehaviour final : public Engine::Behaviour, public IGameObjectEntity, public IHealthListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void OnHealth(GameEntity /*entity*/, int /*value*/) override {}

    Engine::Color blinkColor = Engine::Color::Red();

    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& renderers() const { return _skinnedRenderers; }

private:
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _skinnedRenderers;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _meshRenderers;
    std::string _shaderColorID = "_TintColor";
    Contexts* _contexts = nullptr;
};

/// The health bar over a character: the main bar jumps to the new health and a trailing bar follows it down.
class EnemyHealthBar final : public Engine::Behaviour,
                             public IGameObjectEntity,
                             public IHealthListener,
                             public IAnyMaxHealthListener,
                             public IReviveListener {
public:
    /// How long the trailing bar takes to catch up, in seconds of game time.
    static constexpr float TrailSeconds = 0.3f;

    void Describe(Engine::Fields& fields) override;
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void OnHealth(GameEntity entity, int value) override;
    void OnAnyMaxHealth(GameEntity entity, int value) override;
    void OnRevive(GameEntity entity) override;

    Engine::Ref<Engine::Image> healthBar;
    Engine::Ref<Engine::Image> temporaryDamageBar;
    Engine::Ref<Engine::Text> healthText;
    Engine::Gradient gradient;
    Engine::Ref<Engine::SpriteRenderer> unitRenderer;

private:
    void SetBars(int health, int maxHealth, int temporaryDamage);

    Contexts* _contexts = nullptr;
    Engine::Tween _tween;
};

/// Shows one icon over an enemy for each kind of status effect on it.
class EnemyEffectsView final : public Engine::Behaviour, public IGameObjectEntity, public IAnyStatusEffectsListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, GameObjectEntity& goe) override;
    void OnAnyStatusEffects(GameEntity entity, const std::vector<Kelmaro::StatusEffect>& value) override;

    const std::vector<Engine::Ref<Engine::GameObject>>& currentIcons() const { return _currentIcons; }

    /// Local distance between the centres of neighbouring icons, which stand in a row centred on the view.
    float iconSpacing = 0.4f;

private:
    void ReleaseIcons();

    Contexts* _contexts = nullptr;
    GameEntity _entity;
    std::vector<Engine::Ref<Engine::GameObject>> _currentIcons;
    Engine::Injected<EnemyConfig> _enemyConfig{this};
    Engine::Injected<Common::IObjectPoolService> _poolService{this};
};

} // namespace Kelmaro
