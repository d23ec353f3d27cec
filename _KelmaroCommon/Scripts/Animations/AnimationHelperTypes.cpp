/*
 * Adds the animation components, the weighted random config and the animator state behaviours to
 * the type registry in one call. A new helper of these kinds needs its header included and its
 * type added to one of the lists.
 */
#include "_KelmaroCommon/Scripts/Animations/AnimationHelperTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_KelmaroCommon/Scripts/Animations/Rotate.h"
#include "_KelmaroCommon/Scripts/Animations/SpriteAnimation.h"
#include "_KelmaroCommon/Scripts/Animations/StateBehaviours/StateBehaviours.h"
#include "_KelmaroCommon/Scripts/Animations/TweenFeedback.h"
#include "_KelmaroCommon/Scripts/Animations/UISpriteAnimation.h"
#include "_KelmaroCommon/Scripts/Animations/WeightedRandomConfig.h"

namespace Kelmaro::Common {

void RegisterAnimationHelperTypes(Engine::TypeRegistry& types) {
    // The leading :: names the Rotate of the global namespace, whatever Kelmaro::Common may
    // declare.
    types.Add<::Rotate, Pellu::Scripts::SpriteAnimation, UISpriteAnimation, UISpriteAnimationControlled>();
    types.Add<ButtonTween, ToggleTween, WeightedRandomConfig>();
    types.Add<BroadcastMessageOnEnter, StateBehaviours::FireTriggerOnEnter, StateBehaviours::SetInt,
              StateBehaviours::SetRandomFloat, StateBehaviours::SetRandomInt, StateBehaviours::SetRandomWeightedFloat,
              StateBehaviours::SetRandomWeightedFloatWithCooldown>();
}

} // namespace Kelmaro::Common
