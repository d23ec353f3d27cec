#include "Tests/Play/HeapInUse.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

// These replace the global allocation functions of the whole test program and only forward to malloc and free,
// keeping count of the bytes in between. The allocator's own caches would blur any figure that it reports itself.
namespace {

std::atomic<int64_t> bytesInUse{0};

void* Allocate(std::size_t size) noexcept {
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory) {
        bytesInUse.fetch_add(static_cast<int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
    }
    return memory;
}

void Free(void* memory) noexcept {
    if (memory) {
        bytesInUse.fetch_sub(static_cast<int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
        std::free(memory);
    }
}

} // namespace

int64_t HeapBytesInUse() {
    return bytesInUse.load(std::memory_order_relaxed);
}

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
