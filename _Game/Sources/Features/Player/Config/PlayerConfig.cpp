/*
 * Registers the fields of the player asset under named keys, with the limits and tooltips that go
 * with them. The base stats form a nested group with a Describe of their own, which PlayerConfig
 * adds as a single field. Limits on single values sit beside their fields, while Validate holds
 * the one rule that a range cannot express.
 */
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"

namespace Kelmaro {

void PlayerBaseStats::Describe(Engine::Fields& fields) {
    fields.Add("maxHP", maxHP)
        .AtLeast(0)
        .Tooltip("Shown by the health views; the run's health comes from progression.");
    fields.Add("damage", damage).AtLeast(0).Tooltip("The attack boost perk's base.");
    // Has no lower limit, unlike its neighbours, so a negative value is accepted and lowers the
    // bonus.
    fields.Add("damageBonus", damageBonus).Tooltip("Added to the damage bonus at the start of a run.");
    fields.Add("armor", armor).AtLeast(0).Tooltip("The run's armour comes from progression.");
    fields.Add("critChance", critChance).Range(0, 1).Tooltip("Probability that a bullet hits critically.");
    // A modifier of 0 leaves a critical hit at normal damage; 1 turns 30 into 60 and 2 turns it
    // into 90.
    fields.Add("critDamageModifier", critDamageModifier).AtLeast(0).Tooltip("A critical hit deals this + 1 times.");
    fields.Add("evasionChance", evasionChance).Range(0, 1).Tooltip("Probability that an enemy attack misses.");
    fields.Add("lifeSteal", lifeSteal).AtLeast(0).Tooltip("Above 0, hits heal the player.");
    // With 0 the attack turn still runs, but passes on without firing.
    fields.Add("multipleAttack", multipleAttack).AtLeast(0).Tooltip("Bullets fired in each attack turn.");
}

void PlayerConfig::Describe(Engine::Fields& fields) {
    fields.Add("template", template_).Required().Tooltip("The character made at the start of each run.");
    fields.Add("baseStats", baseStats);
    fields.Add("pointsParticleObj", pointsParticleObj);
    fields.Add("pointsParticleOnComplete", pointsParticleOnComplete);
    fields.Add("animationSpriteObj", animationSpriteObj);
    fields.Add("defaultCurveAngle", defaultCurveAngle);
    fields.Add("timeForSumPoints", timeForSumPoints).AtLeast(0);
    fields.Add("collectionTime", collectionTime).AtLeast(0);
    fields.Add("deathEndScreenDelay", deathEndScreenDelay)
        .AtLeast(0)
        .Tooltip("Seconds before a dead player is marked killed.");
    fields.Add("hurtAmountThreshold", hurtAmountThreshold).Tooltip("Health ratios of the stepped hurt value.");
    fields.Add("newItemAfterEachSpin", newItemAfterEachSpin).Tooltip("Opens the item pick after every sling phase.");
    fields.Add("spinningTime", spinningTime).AtLeast(0).Tooltip("Seconds that a spin lasts.");
    // Required because the attack instantiates it without a null check; the explosion template and
    // the attack clip are checked before use and may stay empty.
    fields.Add("bulletTemplate", bulletTemplate).Required().Tooltip("The bullet of the player's attack.");
    // Counted per update and not per second, so the visible spin depends on the frame rate: 15
    // degrees at 60 updates a second is 900 degrees a second.
    fields.Add("bulletRotationSpeed", bulletRotationSpeed).Tooltip("Degrees a flying bullet turns on each update.");
    fields.Add("bulletExplosionTemplate", bulletExplosionTemplate).Tooltip("The burst where a bullet hits.");
    fields.Add("rerollPrice", rerollPrice).AtLeast(0).Tooltip("Run money that a reroll of the item pick costs.");
    fields.Add("gemTemplate", gemTemplate);
    fields.Add("scGameTemplate", scGameTemplate);
    fields.Add("lifestealEffect", lifestealEffect).Tooltip("Shown when a hit heals the player.");
    // Sets both the length of the flight and the time the attack turn waits for it.
    fields.Add("attackDuration", attackDuration).AtLeast(0).Tooltip("Seconds that a bullet flies.");
    fields.Add("bulletTemplateSpawnDelay", bulletTemplateSpawnDelay)
        .AtLeast(0)
        .Tooltip("Seconds between the attack animation and its bullet.");
    fields.Add("postAttackDelay", postAttackDelay).AtLeast(0).Tooltip("Seconds of rest after each bullet.");
    fields.Add("attackClip", attackClip).Tooltip("Played at each shot.");
    fields.Add("damageReceivedClip", damageReceivedClip).Tooltip("Played when the player takes damage.");
}

void PlayerConfig::Validate() {
    if (!newItemAfterEachSpin) {
        throw Engine::Error("expected \"newItemAfterEachSpin\" to be true: the fight waits at the item pick until it "
                            "opens");
    }
}

} // namespace Kelmaro
