/*
 * Lets animator states send messages, fire triggers and set parameters, with fixed or randomly
 * drawn values. The setters hash their parameter name in OnEnable and use the stored id
 * afterwards, so OnEnable must run before the first state change, and a name changed later has no
 * effect until it runs again. Random draws come from Random::cosmetic.
 */
#include "_KelmaroCommon/Scripts/Animations/StateBehaviours/StateBehaviours.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "_KelmaroCommon/Scripts/Animations/WeightedRandomConfig.h"

namespace Kelmaro {

void BroadcastMessageOnEnter::Describe(Fields& fields) {
    fields.Add("methodName", methodName);
}

void BroadcastMessageOnEnter::OnStateEnter(Animator& animator) {
    // An empty name means that nothing is broadcast.
    if (!methodName.empty()) {
        animator.gameObject()->BroadcastMessage(methodName);
    }
}

} // namespace Kelmaro

namespace Kelmaro::Common::StateBehaviours {

// What these draw changes only how things look, so they draw from the stream that leaves a seeded game alone.

void FireTriggerOnEnter::Describe(Fields& fields) {
    fields.Add("triggerName", triggerName);
}

void FireTriggerOnEnter::OnStateEnter(Animator& animator) {
    animator.SetTrigger(triggerName);
}

void SetInt::Describe(Fields& fields) {
    fields.Add("propertyName", propertyName);
    fields.Add("value", value);
    fields.Add("when", when);
}

void SetInt::OnEnable() {
    _propertyHash = Animator::StringToHash(propertyName);
}

void SetInt::SetOn(Animator& animator, StateAction action) const {
    // One behaviour reacts to one kind of state action; for any other the parameter keeps its
    // value.
    if (when == action) {
        animator.SetInteger(_propertyHash, value);
    }
}

void SetRandomFloat::Describe(Fields& fields) {
    fields.Add("min", min);
    fields.Add("max", max);
    fields.Add("propertyName", propertyName);
    fields.Add("roundToInt", roundToInt).Tooltip("A whole number from min to max, both included.");
}

void SetRandomFloat::OnEnable() {
    _propertyId = Animator::StringToHash(propertyName);
}

void SetRandomFloat::OnStateEnter(Animator& animator) {
    RandomGenerator& random = Random::cosmetic();
    if (roundToInt) {
        const int low = TruncateToInt(min);
        const int high = TruncateToInt(max);
        // The integer Range leaves out its upper end, hence the + 1. With min 1 and max 3.9 the
        // bounds become 1 and 3, and the result is 1, 2 or 3, still set as a float parameter.
        animator.SetFloat(_propertyId, static_cast<float>(random.Range(low, high + 1)));
    } else {
        animator.SetFloat(_propertyId, random.Range(min, max));
    }
}

void SetRandomInt::Describe(Fields& fields) {
    fields.Add("min", min);
    fields.Add("max", max);
    fields.Add("propertyName", propertyName);
    fields.Add("dontRepeat", dontRepeat).Tooltip("Never the value set last, when the range has another.");
}

void SetRandomInt::OnEnable() {
    _propertyId = Animator::StringToHash(propertyName);
}

void SetRandomInt::OnStateEnter(Animator& animator) {
    RandomGenerator& random = Random::cosmetic();
    int drawn = random.Range(min, max + 1);
    // A range of one value has no other to give, and drawing again would never end.
    while (dontRepeat && min < max && drawn == _currentVal) {
        drawn = random.Range(min, max + 1);
    }
    // Remembered even when dontRepeat is off, and held by this behaviour rather than read back
    // from the animator, so a value set elsewhere does not count as a repeat.
    _currentVal = drawn;
    animator.SetInteger(_propertyId, drawn);
}

void SetRandomWeightedFloat::Describe(Fields& fields) {
    fields.Add("weights", weights).Required();
    fields.Add("propertyName", propertyName);
}

void SetRandomWeightedFloat::OnEnable() {
    _propertyId = Animator::StringToHash(propertyName);
}

void SetRandomWeightedFloat::OnStateEnter(Animator& animator) {
    // The parameter receives the index of the drawn entry as a whole number, not its weight.
    animator.SetFloat(_propertyId, static_cast<float>(weights->GetRandomIndex(Random::cosmetic())));
}

void SetRandomWeightedFloatWithCooldown::Describe(Fields& fields) {
    // The base adds the weights and the parameter name, which this class draws from and writes to
    // as well.
    SetRandomWeightedFloat::Describe(fields);
    fields.Add("defaultValue", defaultValue);
    fields.Add("cooldown", cooldown).AtLeast(0).Tooltip("Seconds of game time.");
}

void SetRandomWeightedFloatWithCooldown::OnStateEnter(Animator& animator) {
    const float now = Time::time();
    // With a cooldown of 5 and a last draw at 10, entering at 12 sets the default, while entering
    // at 15 draws again. Entries during the cooldown do not prolong it.
    if (now - _lastTime < cooldown) {
        animator.SetFloat(_propertyId, defaultValue);
        return;
    }
    const auto drawn = static_cast<float>(weights->GetRandomIndex(Random::cosmetic()));
    animator.SetFloat(_propertyId, drawn);
    // Drawing the default itself starts no cooldown, so the next entry may draw again at once.
    // Exact comparison works for whole-number defaults, as the drawn index is whole.
    if (drawn != defaultValue) {
        _lastTime = now;
    }
}

} // namespace Kelmaro::Common::StateBehaviours
