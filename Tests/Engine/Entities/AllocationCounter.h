#pragma once

#include <cstdint>

namespace EntitiesTest {

/// Counts the heap allocations made on this thread while it exists; scopes do not nest.
class AllocationScope {
public:
    AllocationScope();
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;
    ~AllocationScope();

    int count() const;
};

/// Bytes that the whole program holds from `new` and has not yet given back, on every thread.
int64_t HeapBytesInUse();
/// What HeapBytesInUse counts for one block that `new` gave.
int64_t HeapBytesOfBlock(const void* block);

} // namespace EntitiesTest
