#pragma once

#include "Engine/Core/Curves.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Generated/Events/Interfaces/IBubbleArmorListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IBubbleArmorRemovedListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IHitListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IResetItemListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

namespace Engine {
class Animator;
}

namespace Kelmaro {

class BubbleTypeConfig;

/// Makes its object's entity a bubble of the given kind.
class AddBubbleComponent final : public Engine::Behaviour, public IGameObjectEntity {
public:
    Engine::Ref<BubbleTypeConfig> bubbleTypeConfig;

    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void Describe(Engine::Fields& fields) override;
};

/// Says whether its bubble may be chosen as the one that resets the set.
class AddPossibleResetItemComponent final : public Engine::Behaviour, public IGameObjectEntity {
public:
    bool canReset = true;

    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void Describe(Engine::Fields& fields) override;
};

/// Grows a bubble in when it appears, and shows its burst picture when it is hit.
class BubbleBehaviour final : public Engine::Behaviour, public IGameObjectEntity, public IHitListener {
public:
    Engine::Ref<Engine::Transform> bubbleFloating;
    Engine::Ref<Engine::Transform> bubbleBursted;
    Engine::AnimationCurve bubbleSpawnCurve;
    Engine::AnimationCurve bubbleHitCurve;
    float bubbleSpawnTime = 0.0f;
    float bubbleHitTime = 0.0f;

    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, GameObjectEntity& goe) override;
    void OnHit(GameEntity entity) override;
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    Engine::Ref<Engine::Animator> _animator;
    /// The contexts outlive every scene object, so this never dangles.
    Contexts* _contexts = nullptr;
};

/// Shows a bubble's armour while it has it, and shakes the bubble when the armour breaks.
class ArmorBehaviour final : public Engine::Behaviour,
                             public IGameObjectEntity,
                             public IBubbleArmorListener,
                             public IBubbleArmorRemovedListener {
public:
    Engine::Ref<Engine::GameObject> armorView;
    Engine::Ref<Engine::GameObject> shakeView;

    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void OnBubbleArmor(GameEntity entity) override;
    void OnBubbleArmorRemoved(GameEntity entity) override;
    void Describe(Engine::Fields& fields) override;
};

/// Shows the reset mark on the bubble that is chosen to reset the set.
class ResetItemBehaviour final : public Engine::Behaviour, public IGameObjectEntity, public IResetItemListener {
public:
    Engine::Ref<Engine::GameObject> resetView;
    Engine::Ref<Engine::GameObject> disableOnReset;

    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void OnResetItem(GameEntity entity) override;
    void Describe(Engine::Fields& fields) override;
};

} // namespace Kelmaro
