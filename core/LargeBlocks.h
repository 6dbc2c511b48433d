#pragma once
#include <cstddef>
#include <new>

namespace core {

// Memory for large blocks of objects and entries. Blocks from 2 MB up are aligned to and
// advised as huge pages, so first touching them costs one page fault per 2 MB rather than one
// per 4 KB: on virtual machines those faults, not the reading, are most of a large load. The
// blocks of that size freed last are kept, up to 64 MB in all, for the next drawing of the process.
void* AllocateLargeBlock(std::size_t size);
// Frees a block of AllocateLargeBlock, given the size it was asked with.
void FreeLargeBlock(void* block, std::size_t size) noexcept;

// A standard allocator on AllocateLargeBlock, for the containers of a drawing's objects.
template <class T>
struct LargeBlockAllocator {
    using value_type = T;
    LargeBlockAllocator() = default;
    template <class U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t count) { return static_cast<T*>(AllocateLargeBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { FreeLargeBlock(block, count * sizeof(T)); }
    template <class U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace core
