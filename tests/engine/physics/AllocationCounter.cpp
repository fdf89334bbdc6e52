/*
 * Counts heap allocations by replacing global new and delete and hooking Bullet's allocator while
 * static objects are initialised. Both paths add to one atomic counter, which never goes down, so
 * callers compare two readings.
 */
#include "AllocationCounter.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};

void* BulletAlloc(size_t size) {
    ++g_allocations;
    return std::malloc(size);
}
void BulletFree(void* p) {
    std::free(p);
}
const bool g_hooked = [] {
    btAlignedAllocSetCustom(BulletAlloc, BulletFree);
    return true;
}();
}  // namespace

long physics_test::AllocationCount() {
    return g_hooked ? g_allocations.load() : 0;
}

__attribute__((noinline)) void* operator new(std::size_t size) {
    ++g_allocations;
    // Zero bytes become one, since malloc(0) may return null.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
