#include "Measurement.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocationCount = 0;

} // namespace

std::size_t fc::AllocationCount()
{
    return allocationCount;
}

// The sanitizers bring their own allocator, and object to one that is half replaced. Nothing is counted
// there.
#ifndef __SANITIZE_ADDRESS__

// The array and nothrow forms go through these.
void* operator new(std::size_t size)
{
    ++allocationCount;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

#endif
