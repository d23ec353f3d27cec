#pragma once

#include <cstdint>

/// Bytes that the whole program holds from `new` and has not yet given back, counted exactly.
int64_t HeapBytesInUse();
