#pragma once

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

} // namespace EntitiesTest
