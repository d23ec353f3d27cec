#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace Playtest {

/// What the process holds at the menu once a number of levels have ended, so that long runs can be compared.
struct MenuSample {
    int levels = 0;
    int liveObjects = 0;
    int liveEntities = 0;
    /// The process's resident memory, as the kernel counts it.
    int64_t residentKilobytes = 0;

    nlohmann::ordered_json ToJson() const;
};

/// The resident memory of this process in kilobytes; 0 where the system does not say.
int64_t ResidentKilobytes();

} // namespace Playtest
