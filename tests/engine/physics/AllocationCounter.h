#pragma once
// Counts every heap allocation of this test binary: operator new (replaced here) and Bullet's
// own allocator (hooked at start-up).
namespace physics_test {
long AllocationCount();
}
