/*
 * Lists the input settings as fields, with their limits and tooltips; the two nested groups list
 * their own fields.
 */
#include "_Game/Sources/Features/Input/Config/InputConfig.h"

#include "Engine/Reflection/Fields.h"

namespace Kelmaro {

void InputConfig::Joystic::Describe(Engine::Fields& fields) {
    fields.Add("size", size).Tooltip("Inches of drag for a full direction.");
    fields.Add("dragSize", dragSize).Tooltip("Inches the reference point may trail the finger.");
}

void InputConfig::Swipe::Describe(Engine::Fields& fields) {
    fields.Add("time", time).Tooltip("The longest a swipe may take, in seconds.");
    // Both swipe detectors use this as their threshold. SwipeDetectorContinuous also scales
    // strength from 0 here to 1 at maxDistance.
    fields.Add("minDistance", minDistance).Tooltip("The shortest swipe, in inches.");
    fields.Add("maxDistance", maxDistance).Tooltip("The length of a full-strength swipe, in inches.");
}

void InputConfig::Describe(Engine::Fields& fields) {
    fields.Add("isMultiTouchEnabled", isMultiTouchEnabled);
    fields.Add("joystic", joystic);
    fields.Add("swipe", swipe);
    // ScreenInputSystem writes the queue's front at each sample, so the queue cannot be empty.
    fields.Add("inputQueueSize", inputQueueSize).AtLeast(1);
    fields.Add("inputQueueTime", inputQueueTime).Tooltip("Seconds between two samples of the queue.");
    fields.Add("joystickInput", joystickInput).Tooltip("Whether the on-screen joystick is shown.");
}

} // namespace Kelmaro
