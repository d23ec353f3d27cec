/*
 * Whatever the style, the factory hands back a RunStrategy with its shopping switched on.
 */
#include "Tools/Playtest/LevelStrategy.h"

#include "Tools/Playtest/RunStrategy.h"

namespace Playtest {

std::unique_ptr<LevelStrategy> MakeLevelStrategy(uint64_t seed, PlayStyle style) {
    return std::make_unique<RunStrategy>(seed, RunStrategy::Shopping::On, style);
}

} // namespace Playtest
