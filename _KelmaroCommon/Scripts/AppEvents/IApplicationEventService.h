#pragma once

#include "_KelmaroCommon/Scripts/Collections/BetterEvent.h"

namespace Kelmaro::Common {

/// The application's quit and pause notifications, for objects that are not behaviours.
class IApplicationEventService {
public:
    virtual ~IApplicationEventService() = default;

    virtual BetterEvent<>& ApplicationQuit() = 0;
    /// True when paused, false when resumed.
    virtual BetterEvent<bool>& ApplicationPause() = 0;
};

} // namespace Kelmaro::Common
