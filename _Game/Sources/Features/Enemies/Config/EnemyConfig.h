/*
 * Holds the enemies' shared tuning as public fields with in-class defaults, which Describe exposes
 * by name. The reward systems read them when a death is handled, and again while its coins are on
 * their way.
 */
#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Tweens/Ease.h"

namespace Engine {
class GameObject;
}

namespace Kelmaro {

/// What all enemies share: how they walk and attack, and what their deaths drop.
class EnemyConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    int stepCount = 0;
    float moveDuration = 1.0f;
    Engine::Vector3 MoveVector{0, 0, 0};
    float rangeAttackBulletDuration = 0.0f;
    Engine::Ref<Engine::AudioClip> rangeAttackClip;
    float meleeAttackDuration = 0.0f;
    Engine::Ref<Engine::AudioClip> meleeAttackClip;
    float afterAttackDelay = 0.05f;
    Engine::Ref<Engine::GameObject> enemyBulletTemplate;
    Engine::Ref<Engine::GameObject> bulletExplosionTemplate;
    Engine::Ref<Engine::GameObject> coinRewardTemplate;
    int moneyPerCoin = 0;
    // Applied to x and y alone; the landing point keeps the z of the start.
    float dropCoinsRadius = 0.0f;
    float dropDuration = 0.0f;
    Engine::Ease dropEase = Engine::Ease::Linear;
    // Counted from the end of the fall, not from the enemy's death.
    float collectDelay = 0.0f;
    float collectDuration = 0.0f;
    Engine::Ease collectEase = Engine::Ease::Linear;
    float healthMultiplierPerLoop = 0.0f;
    Engine::Ref<Engine::GameObject> ammoDropTemplate;
    /// Percent, 0 to 100.
    float ammoDropProbability = 0.0f;
    // A drop needs fewer held shots than this, so drops alone never lift the count past it.
    int MaxAmmoCount = 0;
    Engine::Ref<Engine::GameObject> EffectIconTemplate;
    Engine::Vector3 enemyTemplateScale{1, 1, 1};
};

} // namespace Kelmaro
