/*
 * Reads numbers from a storage and replaces those outside the allowed range by the default,
 * through one shared check.
 */
#include "_KelmaroCommon/Scripts/Storage/StoredRange.h"

#include "Engine/Core/Log.h"

namespace Kelmaro::Common {
namespace {

template <class T>
T Within(std::string_view key, T stored, T defaultValue, T lowest, T highest) {
    // Written so that a float that is not a number falls outside too.
    if (!(stored >= lowest && stored <= highest)) {
        // The stored value is left as it is, so each further read warns again.
        Engine::Log::Warning("The stored \"{}\" of {} is outside {} to {}; {} is used instead.", key, stored, lowest,
                             highest, defaultValue);
        // Not clamped: with a default of 1 and a range of 0 to 10, a stored 25 gives 1, not 10.
        return defaultValue;
    }
    return stored;
}

} // namespace

int GetIntWithin(const IStorageService& storage, std::string_view key, int defaultValue, int lowest, int highest) {
    return Within(key, storage.GetInt(key, defaultValue), defaultValue, lowest, highest);
}

float GetFloatWithin(const IStorageService& storage, std::string_view key, float defaultValue, float lowest,
                     float highest) {
    return Within(key, storage.GetFloat(key, defaultValue), defaultValue, lowest, highest);
}

} // namespace Kelmaro::Common
