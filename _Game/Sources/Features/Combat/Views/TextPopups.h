#pragma once

#include "Engine/Core/Curves.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCriticalHitRequestListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyDealDamageRequestListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyHealthListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyMissedAttackListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyPlayerListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

#include <optional>

namespace Engine {
class TextRenderer;
}

namespace Kelmaro::Common {
class IObjectPoolService;
}

namespace Kelmaro {

/// Floats copies of a text up and away from a character, each copy taken from the object pool and given back once it
/// has faded. Successive copies fan out to either side.
class TextPopup : public Engine::Behaviour, public IGameObjectEntity {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    /// Hands out a copy of the text, fading and growing in; the subclass then writes and moves it.
    void ShowPopup(GameEntity target);

    /// The degrees about the forward axis by which the popup after `hitCount` others is turned.
    static float FanAngle(int hitCount);

    Engine::AnimationCurve fadeCurve;
    Engine::AnimationCurve moveCurve;
    Engine::AnimationCurve scaleCurve;
    /// Seconds of game time that a popup lasts.
    float animationTime = 1;
    /// Local units that a popup rises.
    float animationDistance = 1;

    int hitCount() const { return _hitCount; }

protected:
    /// Shows a popup with this text, in this colour or the template's.
    void Pop(GameEntity target, const std::string& text, std::optional<Engine::Color> color);
    bool IsMine(const GameEntity& entity) const { return entity.isEnabled() && entity == _myEntity; }

    Contexts* _contexts = nullptr;
    Engine::Ref<Engine::TextRenderer> _text;
    GameEntity _myEntity;

private:
    Engine::Vector3 _startLocalPos;
    Engine::Vector3 _startLocalScale{1};
    bool _initialized = false;
    int _hitCount = 0;
    Engine::Ref<Engine::GameObject> _pooledObject;
    Engine::Injected<Common::IObjectPoolService> _poolService{this};
};

/// Shows each hit's damage in red over the character it was dealt to.
class DamagePopup final : public TextPopup, public IAnyDealDamageRequestListener {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnAnyDealDamageRequest(GameEntity entity, GameEntity target, int amount) override;
};

/// Shows "CRITICAL HIT!" over the character that took one.
class CriticalHitPopup final : public TextPopup, public IAnyCriticalHitRequestListener {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnAnyCriticalHitRequest(GameEntity entity, GameEntity target) override;
};

/// Shows "MISS" over the player whenever an attack misses.
class DodgePopup final : public TextPopup, public IAnyMissedAttackListener {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnAnyMissedAttack(GameEntity entity) override;
};

/// Shows how much the character's health rose, each time it rises.
class HealPopup final : public TextPopup, public IAnyPlayerListener, public IAnyHealthListener {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnAnyPlayer(GameEntity entity) override;
    void OnAnyHealth(GameEntity entity, int value) override;

    int lastHealth = 0;

private:
    /// False until the character's health is first known, so that its starting health is not taken for a heal.
    bool _knowsHealth = false;
};

} // namespace Kelmaro
