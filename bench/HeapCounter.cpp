/*
 * Plain and array operator new and delete go through malloc and free here, keeping a running total
 * of the blocks' usable sizes and its highest value; resetHeapPeak restarts that high mark from
 * the current total.
 */
#include "HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<size_t> inUse{0};
std::atomic<size_t> peak{0};

void* allocate(size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    // Counting the usable size rather than the requested one lets the matching release subtract
    // exactly what was added.
    const size_t now = inUse += malloc_usable_size(block);
    size_t seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) { }
    return block;
}

void release(void* block)
{
    if (block == nullptr) return;
    inUse -= malloc_usable_size(block);
    std::free(block);
}

} // namespace

size_t heapInUse()
{
    return inUse.load();
}
size_t heapPeak()
{
    return peak.load();
}
void resetHeapPeak()
{
    peak = inUse.load();
}

void* operator new(size_t size)
{
    return allocate(size);
}
void* operator new[](size_t size)
{
    return allocate(size);
}
void operator delete(void* block) noexcept
{
    release(block);
}
void operator delete[](void* block) noexcept
{
    release(block);
}
void operator delete(void* block, size_t) noexcept
{
    release(block);
}
void operator delete[](void* block, size_t) noexcept
{
    release(block);
}
