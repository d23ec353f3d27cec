#include "Tests/Engine/Entities/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

// These replace the global allocation functions of the whole test program; outside a scope they only forward.
namespace {

thread_local bool countingAllocations = false;
thread_local int countedAllocations = 0;
// Counted here because the allocator's own figures include what its caches hold.
std::atomic<int64_t> bytesInUse{0};

void* Allocate(std::size_t size) {
    if (countingAllocations) {
        ++countedAllocations;
    }
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory) {
        bytesInUse.fetch_add(static_cast<int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
    }
    return memory;
}

void Free(void* memory) {
    if (memory) {
        bytesInUse.fetch_sub(static_cast<int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
        std::free(memory);
    }
}

} // namespace

void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void operator delete(void* memory) noexcept {
    Free(memory);
}

void operator delete[](void* memory) noexcept {
    Free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    Free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    Free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    Free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    Free(memory);
}

namespace EntitiesTest {

AllocationScope::AllocationScope() {
    countedAllocations = 0;
    countingAllocations = true;
}

AllocationScope::~AllocationScope() {
    countingAllocations = false;
}

int AllocationScope::count() const {
    return countedAllocations;
}

int64_t HeapBytesInUse() {
    return bytesInUse.load(std::memory_order_relaxed);
}

} // namespace EntitiesTest
