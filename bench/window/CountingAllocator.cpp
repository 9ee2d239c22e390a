#include "CountingAllocator.h"

#include <atomic>
#include <cstddef>

// glibc's own entry points, which the definitions below hand every call on to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {
std::atomic<long> count{0};
void counted() { count.fetch_add(1, std::memory_order_relaxed); }
} // namespace

namespace counting {
long allocations() { return count.load(std::memory_order_relaxed); }
} // namespace counting

extern "C" {

void* malloc(std::size_t size)
{
    counted();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    counted();
    return __libc_calloc(count, size);
}

void* realloc(void* p, std::size_t size)
{
    counted();
    return __libc_realloc(p, size);
}

void* memalign(std::size_t alignment, std::size_t size)
{
    counted();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    counted();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    counted();
    void* p = __libc_memalign(alignment, size);
    if (!p)
        return 12; // ENOMEM
    *out = p;
    return 0;
}

} // extern "C"
