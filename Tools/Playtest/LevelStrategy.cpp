#include "Tools/Playtest/LevelStrategy.h"

#include "Tools/Playtest/RunStrategy.h"

namespace Playtest {

std::unique_ptr<LevelStrategy> MakeLevelStrategy(uint64_t seed) {
    return std::make_unique<RunStrategy>(seed);
}

} // namespace Playtest
