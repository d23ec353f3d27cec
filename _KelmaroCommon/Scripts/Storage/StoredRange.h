#pragma once

#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

#include <string_view>

namespace Kelmaro::Common {

/// The most of anything counted that a save may hold: far beyond what play reaches, and far enough below the largest
/// integer that what a level adds cannot overflow.
inline constexpr int LargestStoredCount = 1'000'000'000;
/// The most levels of anything that a save may hold, so that prices and sums over levels stay integers.
inline constexpr int LargestStoredLevel = 1'000'000;

/// A stored whole number in [lowest, highest]. Anything else (edited by hand, or left by an older build) reads as the
/// default, with a warning, and the other keys are not affected.
int GetIntWithin(const IStorageService& storage, std::string_view key, int defaultValue, int lowest, int highest);
/// As GetIntWithin, for a float; a value that is not a number reads as the default too.
float GetFloatWithin(const IStorageService& storage, std::string_view key, float defaultValue, float lowest,
                     float highest);

} // namespace Kelmaro::Common
