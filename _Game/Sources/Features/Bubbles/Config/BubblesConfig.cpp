/*
 * Names the bubble settings for content and sets the limits of their values. The bubble systems
 * read the results when they make sets, pay out currency and handle a hit on the reset bubble.
 */
#include "_Game/Sources/Features/Bubbles/Config/BubblesConfig.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"

namespace Kelmaro {

void ResetBubbles::Describe(Engine::Fields& fields) {
    // PickResetBubbleSystem writes the opposite of this to the chosen bubble's collider as its
    // trigger flag, because a trigger lets shurikens through.
    fields.Add("reflectShuriken", reflectShuriken).Tooltip("Shurikens bounce off the armoured reset bubble.");
    // When this is off, the set is requested again at once and the effect and freeze settings
    // below go unread.
    fields.Add("freezeTime", freezeTime).Tooltip("A hit on the reset bubble freezes time before the set is remade.");
    fields.Add("particle", particle).Tooltip("The effect that grows at the reset bubble during the freeze.");
    // The effect starts at scale 0 and grows to this value.
    fields.Add("particleFinishScale", particleFinishScale).AtLeast(0);
    fields.Add("particleScaleEase", particleScaleEase);
    fields.Add("particleTime", particleTime).AtLeast(0).Tooltip("Seconds that the effect grows.");
    fields.Add("particleDelay", particleDelay).AtLeast(0).Tooltip("Seconds before the effect grows.");
    fields.Add("freezeDuration", freezeDuration).AtLeast(0).Tooltip("Real seconds that the freeze lasts.");
}

void BubblesConfig::Describe(Engine::Fields& fields) {
    fields.Add("burstBubbleLayer", burstBubbleLayer).Range(0, 31).Tooltip("Layer of burst, falling bubbles.");
    fields.Add("resetBubbles", resetBubbles);
    fields.Add("hitBubblesClip", hitBubblesClip).Tooltip("Played when a bubble bursts.");
}

void BubbleTypeConfig::Describe(Engine::Fields& fields) {
    fields.Add("template", template_).Tooltip("The bubble's object.");
}

void ResourceRecord::Describe(Engine::Fields& fields) {
    fields.Add("resourceType", resourceType);
    fields.Add("amount", amount).AtLeast(0);
}

void ResourceBubbleConfig::Describe(Engine::Fields& fields) {
    // Keeps the template field of the base kind; without this call content could not set it here.
    BubbleTypeConfig::Describe(fields);
    // Only this kind pays out: a bubble with a plain BubbleTypeConfig is removed at the collector
    // and yields nothing.
    fields.Add("resource", resource).Tooltip("The currency that the bubble yields in the collector.");
}

} // namespace Kelmaro
