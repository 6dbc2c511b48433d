/*
 * Serves small requests from malloc and larger ones from kept or fresh huge-page blocks; the size
 * alone decides the path, on freeing as on allocating.
 */
#include "LargeBlocks.h"
#include "KeptBlocks.h"
#include "toolkit/HugePages.h"
#include <cstdlib>

namespace core {

namespace {

// What freed huge-page blocks the process keeps for the next drawing in all.
constexpr std::size_t kKeptLimit = std::size_t{64} << 20;

KeptBlocks& Kept()
{
    static KeptBlocks kept(kKeptLimit, std::free);
    return kept;
}

} // namespace

void* AllocateLargeBlock(std::size_t size)
{
    if (size < tk::kHugePageSize) {
        if (void* block = std::malloc(size == 0 ? 1 : size))
            return block;
        throw std::bad_alloc();
    }
    // Take matches sizes exactly, so both functions must round alike: with 2 MB pages, a 3 MB
    // request is taken and kept as 4 MB.
    const std::size_t rounded = tk::RoundedToHugePages(size);
    if (void* block = Kept().Take(rounded))
        return block;
    if (void* block = tk::AllocateHugePages(rounded))
        return block;
    throw std::bad_alloc();
}

void FreeLargeBlock(void* block, std::size_t size) noexcept
{
    if (size >= tk::kHugePageSize && Kept().Keep(block, tk::RoundedToHugePages(size)))
        return;
    std::free(block);
}

} // namespace core
