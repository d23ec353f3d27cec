#include "Tests/Engine/Entities/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <thread>

// These replace the global allocation functions of the whole test program; outside a scope they only forward.
namespace {

// The counting thread is kept in a plain atomic rather than in thread-local flags: a test program whose only
// thread-local data is this small can be laid out by the linker so that the loader refuses to start it.
std::atomic<std::thread::id> countingThread{};
std::atomic<int> countedAllocations{0};
// Counted here because the allocator's own figures include what its caches hold.
std::atomic<int64_t> bytesInUse{0};

void* Allocate(std::size_t size) {
    if (countingThread.load(std::memory_order_relaxed) == std::this_thread::get_id()) {
        countedAllocations.fetch_add(1, std::memory_order_relaxed);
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
    countedAllocations.store(0, std::memory_order_relaxed);
    countingThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

AllocationScope::~AllocationScope() {
    countingThread.store(std::thread::id{}, std::memory_order_relaxed);
}

int AllocationScope::count() const {
    return countedAllocations.load(std::memory_order_relaxed);
}

int64_t HeapBytesInUse() {
    return bytesInUse.load(std::memory_order_relaxed);
}

int64_t HeapBytesOfBlock(const void* block) {
    return static_cast<int64_t>(malloc_usable_size(const_cast<void*>(block)));
}

} // namespace EntitiesTest
