#pragma once
#include <cstddef>

namespace tk {

// The size of a large page of memory.
constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

constexpr std::size_t RoundedToHugePages(std::size_t size) { return (size + kHugePageSize - 1) / kHugePageSize * kHugePageSize; }

// A block of `size` bytes (a whole number of large pages) aligned to and advised as large pages,
// so first touching it costs one page fault per 2 MB rather than one per 4 KB. Null when the
// memory cannot be had; freed with std::free.
void* AllocateHugePages(std::size_t size);

} // namespace tk
