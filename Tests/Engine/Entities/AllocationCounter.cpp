#include "Tests/Engine/Entities/AllocationCounter.h"

#include <cstdlib>
#include <new>

// These replace the global allocation functions of the whole test program; outside a scope they only forward.
namespace {

thread_local bool countingAllocations = false;
thread_local int countedAllocations = 0;

void* Allocate(std::size_t size) {
    if (countingAllocations) {
        ++countedAllocations;
    }
    return std::malloc(size == 0 ? 1 : size);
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
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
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

} // namespace EntitiesTest
