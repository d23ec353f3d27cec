/*
 * Replaces the global new and delete operators so that a process-wide counter rises with each
 * allocation, for callers that read it before and after some work and subtract. Two helpers count
 * and allocate, one for plain and one for over-aligned requests, and the operators only forward to
 * them. All memory comes from malloc or aligned_alloc, so every form of delete can end in free.
 */
#include "Tools/Bench/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replaced global allocation functions count each allocation and hand it to malloc. Every form that allocates is
// replaced, the non-throwing ones too: a sanitizer's own form would otherwise allocate what ours then frees.

namespace {

// Atomic because any thread may allocate. Its constant initialisation also makes it ready for
// allocations made by static constructors before main.
std::atomic<uint64_t> allocations{0};

void* Allocate(std::size_t size) {
    // Counted before the attempt, so a failed allocation counts too. Relaxed order is enough, as
    // no other data is published through the counter.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a size of zero with null, which would look like a failure here, while
    // operator new has to return a real pointer.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a multiple of the alignment: 70 bytes at 32 become 101 / 32 * 32 = 96.
    // Zero bytes stay zero, so one whole unit of alignment is asked for instead.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) {
        return memory;
    }
    throw std::bad_alloc();
}

} // namespace

namespace Bench {

uint64_t AllocationCount() {
    // A thread sees all of its own allocations here; those that other threads are making meanwhile
    // may not be in yet.
    return allocations.load(std::memory_order_relaxed);
}

} // namespace Bench

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    // An exception leaving a noexcept function would end the program, so a failure becomes the
    // null that callers of this form test for.
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*tag*/) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*tag*/) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}

void operator delete(void* memory) noexcept {
    // free ignores null, just as delete must.
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}

// Called when a constructor throws after the non-throwing new has given it memory.
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t /*alignment*/, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t /*alignment*/, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}
