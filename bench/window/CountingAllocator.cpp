// SPDX-License-Identifier: GPL-3.0-or-later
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

void traceAllocation();

namespace {
// Shared by every thread; relaxed order is enough, since only the running total is read.
std::atomic<long> count{0};
void counted()
{
    count.fetch_add(1, std::memory_order_relaxed);
    // Each counted call also offers itself for tracing, which returns at once unless startTrace
    // has run.
    traceAllocation();
}
} // namespace

namespace counting {
long allocations() { return count.load(std::memory_order_relaxed); }
} // namespace counting

extern "C" {

// Each definition counts one call and hands it to glibc's entry point; free is not defined here,
// so releases never change the count.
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

// aligned_alloc goes through memalign as well.
void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    counted();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    counted();
    void* p = __libc_memalign(alignment, size);
    // On failure *out is left untouched and the error number is returned.
    if (!p)
        return 12; // ENOMEM
    *out = p;
    return 0;
}

} // extern "C"

#include <execinfo.h>
#include <unistd.h>

namespace {
constexpr int kDepth = 14;
constexpr int kMaxTraced = 4000;
// A fixed table, so recording a stack needs no allocation: at most 4000 stacks of 14 frames.
void* traced[kMaxTraced][kDepth];
int tracedCount = 0;
std::atomic<bool> tracing{false};
thread_local bool inTrace = false;
} // namespace

namespace counting {
void startTrace()
{
    // The first call to backtrace can itself allocate while loading its unwinder; doing it here
    // keeps that out of the trace.
    void* warm[2];
    backtrace(warm, 2);
    tracedCount = 0;
    tracing = true;
}
void stopTrace(int fd)
{
    tracing = false;
    for (int i = 0; i < tracedCount; ++i) {
        (void)!write(fd, "--\n", 3);
        backtrace_symbols_fd(traced[i], kDepth, fd);
    }
}
} // namespace counting

void traceAllocation()
{
    // inTrace stops recursion when backtrace allocates on this thread; past kMaxTraced, stacks are
    // dropped but still counted.
    if (!tracing.load(std::memory_order_relaxed) || inTrace || tracedCount >= kMaxTraced)
        return;
    inTrace = true;
    void* frames[kDepth + 2];
    // The two innermost frames are dropped; slots past the stack's depth are stored as null.
    const int n = backtrace(frames, kDepth + 2);
    for (int i = 0; i < kDepth; ++i)
        traced[tracedCount][i] = i + 2 < n ? frames[i + 2] : nullptr;
    ++tracedCount;
    inTrace = false;
}
