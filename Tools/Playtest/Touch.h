#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace Playtest {

class Hand;

/// Where a person presses a piece of the interface: the middle of its rectangle, in screen pixels; an object of the
/// world is pressed where the main camera shows it.
Engine::Vector2 ScreenCentreOf(const Engine::GameObject& object);

/// The active objects that carry a behaviour of the named class, found as the buttons below are.
std::vector<Engine::Ref<Engine::GameObject>> ObjectsOf(std::string_view className);

/// The buttons that a person could press now on objects that carry a behaviour of the named class. The game's classes
/// are found by their names in content, so that a player depends on no feature's headers.
std::vector<Engine::Ref<Engine::Button>> ReachableButtonsOf(std::string_view className);

/// The sling's shuriken while it waits in the pouch for a pull.
std::optional<Engine::Vector3> HeldShuriken();

/// Pulls the held shuriken `length` world units away, turned `angle` radians from straight down, and lets go: the
/// throw goes up, opposite the pull. False when no shuriken waits or no camera shows the board.
bool PullSling(Hand& hand, float angle, float length);

/// Sits through the rewarded ad on screen and closes it once it has paid out; false when no ad is up.
bool SitThroughAd(Hand& hand);

} // namespace Playtest
