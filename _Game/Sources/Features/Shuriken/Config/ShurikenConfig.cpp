/*
 * Ties each sling setting's key to its member, along with the limit and tooltip it carries; the
 * sling and flight systems then read the members directly.
 */
#include "_Game/Sources/Features/Shuriken/Config/ShurikenConfig.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"

namespace Kelmaro {

void ShurikenConfig::Describe(Engine::Fields& fields) {
    // The key has no trailing underscore; the member needs one because template is a reserved word
    // in C++.
    fields.Add("template", template_).Required().Tooltip("The shuriken that the sling holds and throws.");
    fields.Add("destroyParticleTemplate", destroyParticleTemplate).Tooltip("The burst where a shuriken ends.");
    fields.Add("moveSpeed", moveSpeed).AtLeast(0).Tooltip("World units a second of a throw at full pull.");
    fields.Add("rotationSpeed", rotationSpeed).Tooltip("Degrees a second that a flying shuriken's picture turns.");
    fields.Add("minAimVectorMagnitude", minAimVectorMagnitude).AtLeast(0).Tooltip("The shortest pull that throws.");
    fields.Add("aimSpeed", aimSpeed).Tooltip("Degrees a second of the swinging aim.");
    fields.Add("maxAimAngle", maxAimAngle).AtLeast(0).Tooltip("Degrees that a pull may lean from straight down.");
    // Strictly above zero, unlike the other limits here, because SlingThrowVelocity divides the
    // pull's length by it.
    fields.Add("maxAimDistance", maxAimDistance).Above(0).Tooltip("The longest pull, which throws at full speed.");
    fields.Add("minHeight", minHeight).Tooltip("World height below which a flying shuriken stops.");
    fields.Add("aimingLineDistance", aimingLineDistance).AtLeast(0).Tooltip("Length of the trajectory preview.");
    fields.Add("aimingLineHitMask", aimingLineHitMask).Tooltip("Layers that end the trajectory preview.");
    fields.Add("shootTimeScale", shootTimeScale).AtLeast(0).Tooltip("Time scale while the sling phase runs.");
    // The same number also limits how long FinishShurikenPhaseSystem waits for hit bubbles to
    // settle, so a longer flight allows a longer wait too.
    fields.Add("shurikenLifetime", shurikenLifetime).AtLeast(0).Tooltip("Seconds of game time that a flight lasts.");
    fields.Add("slingClip", slingClip).Tooltip("Played at each throw.");
}

} // namespace Kelmaro
