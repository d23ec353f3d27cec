#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"

namespace Engine {
class GameObject;
}

namespace Kelmaro {

/// The character's stats before the permanent upgrades, perks and the run's items act on them.
struct PlayerBaseStats {
    void Describe(Engine::Fields& fields);

    int maxHP = 0;
    int damage = 0;
    int damageBonus = 0;
    int armor = 0;
    float critChance = 0.0f;
    int critDamageModifier = 0;
    float evasionChance = 0.0f;
    int lifeSteal = 0;
    int multipleAttack = 0;
};

/// The player character: its template, base stats, the pacing of its attack turn and its sounds.
class PlayerConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate() override;

    Engine::Ref<Engine::GameObject> template_;
    PlayerBaseStats baseStats;
    Engine::Ref<Engine::GameObject> pointsParticleObj;
    Engine::Ref<Engine::GameObject> pointsParticleOnComplete;
    Engine::Ref<Engine::GameObject> animationSpriteObj;
    Engine::Vector2 defaultCurveAngle;
    float timeForSumPoints = 1.0f;
    float collectionTime = 0.0f;
    float deathEndScreenDelay = 0.0f;
    /// Health ratios below which the hurt value steps up.
    Engine::Vector2 hurtAmountThreshold{0.25f, 0.6f};
    /// Nothing else moves the fight on from the item pick, so content must keep it on.
    bool newItemAfterEachSpin = true;
    float spinningTime = 1.0f;
    Engine::Ref<Engine::GameObject> bulletTemplate;
    /// Degrees a flying bullet turns on each update.
    float bulletRotationSpeed = 15.0f;
    Engine::Ref<Engine::GameObject> bulletExplosionTemplate;
    int rerollPrice = 0;
    Engine::Ref<Engine::GameObject> gemTemplate;
    Engine::Ref<Engine::GameObject> scGameTemplate;
    Engine::Ref<Engine::GameObject> lifestealEffect;
    float attackDuration = 5.0f;
    float bulletTemplateSpawnDelay = 0.25f;
    float postAttackDelay = 0.5f;
    Engine::Ref<Engine::AudioClip> attackClip;
    Engine::Ref<Engine::AudioClip> damageReceivedClip;
};

} // namespace Kelmaro
