#include "Tools/Playtest/MenuSample.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include <unistd.h>

namespace Playtest {

nlohmann::ordered_json MenuSample::ToJson() const {
    return {
        {"levels", levels},
        {"liveObjects", liveObjects},
        {"liveEntities", liveEntities},
        {"residentKilobytes", residentKilobytes},
    };
}

int64_t ResidentKilobytes() {
    // The second figure is the resident set in pages; unlike the peak that getrusage keeps, it can also fall.
    std::ifstream statm("/proc/self/statm");
    int64_t sizePages = 0;
    int64_t residentPages = 0;
    if (!(statm >> sizePages >> residentPages)) {
        return 0;
    }
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

} // namespace Playtest
