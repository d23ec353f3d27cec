/*
 * Registers the shared enemy settings under their field names, with the limits and hints that go
 * with them. The limits uphold what the reward code takes for granted, such as a coin value above
 * zero.
 */
#include "_Game/Sources/Features/Enemies/Config/EnemyConfig.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"

namespace Kelmaro {

void EnemyConfig::Describe(Engine::Fields& fields) {
    fields.Add("stepCount", stepCount).AtLeast(0).Tooltip("Steps an enemy walks towards the player.");
    fields.Add("moveDuration", moveDuration).AtLeast(0).Tooltip("Seconds of one step.");
    fields.Add("MoveVector", MoveVector).Tooltip("World displacement of one step.");
    fields.Add("rangeAttackBulletDuration", rangeAttackBulletDuration).AtLeast(0).Tooltip("Seconds a bullet flies.");
    fields.Add("rangeAttackClip", rangeAttackClip).Tooltip("Played at each ranged attack.");
    fields.Add("meleeAttackDuration", meleeAttackDuration).AtLeast(0).Tooltip("Seconds of a melee wind-up.");
    fields.Add("meleeAttackClip", meleeAttackClip).Tooltip("Played at each melee hit.");
    fields.Add("afterAttackDelay", afterAttackDelay).AtLeast(0).Tooltip("Seconds of rest after a melee hit.");
    fields.Add("enemyBulletTemplate", enemyBulletTemplate).Tooltip("The bullet of a ranged enemy.");
    fields.Add("bulletExplosionTemplate", bulletExplosionTemplate).Tooltip("The burst where a bullet lands.");
    fields.Add("coinRewardTemplate", coinRewardTemplate).Required().Tooltip("One coin flying to the counter.");
    // SplitCoinReward divides by this value, so zero is ruled out as well as negative numbers.
    fields.Add("moneyPerCoin", moneyPerCoin).Above(0).Tooltip("Soft currency that one coin carries.");
    // The offset is drawn between minus and plus this value on x and y separately, so 0 lands all
    // coins on one spot.
    fields.Add("dropCoinsRadius", dropCoinsRadius).AtLeast(0).Tooltip("Half-width of the square coins land in.");
    fields.Add("dropDuration", dropDuration).AtLeast(0).Tooltip("Seconds of a coin's fall.");
    fields.Add("dropEase", dropEase).Tooltip("How a coin's fall is spread over its time.");
    // Also part of the wait before a reward's leftover is paid, together with dropDuration and
    // collectDuration.
    fields.Add("collectDelay", collectDelay).AtLeast(0).Tooltip("Seconds a coin rests before it flies.");
    fields.Add("collectDuration", collectDuration).AtLeast(0).Tooltip("Seconds of a coin's flight to the counter.");
    fields.Add("collectEase", collectEase).Tooltip("How a coin's flight is spread over its time.");
    fields.Add("healthMultiplierPerLoop", healthMultiplierPerLoop).Tooltip("Extra enemy health per loop.");
    fields.Add("ammoDropTemplate", ammoDropTemplate).Required().Tooltip("The look of a dropped sling shot.");
    // Compared with a roll between 0 and 100, so a one in four chance is written 25, not 0.25.
    fields.Add("ammoDropProbability", ammoDropProbability).Range(0, 100).Tooltip("Percent chance of a shot drop.");
    // Permanent and one-time shots count together. At 0, an empty sling already counts as full.
    fields.Add("MaxAmmoCount", MaxAmmoCount).AtLeast(0).Tooltip("No shot drops while the sling holds this many.");
    fields.Add("EffectIconTemplate", EffectIconTemplate).Tooltip("Status-effect icon above an enemy.");
    fields.Add("enemyTemplateScale", enemyTemplateScale).Tooltip("Local scale of every spawned enemy.");
}

} // namespace Kelmaro
