#pragma once

#include <cstdint>

namespace Bench {

/// Every heap allocation made through operator new in this process, counted from its start.
uint64_t AllocationCount();

} // namespace Bench
