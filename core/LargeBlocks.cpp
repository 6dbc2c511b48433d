#include "LargeBlocks.h"
#include "toolkit/HugePages.h"
#include <cstdlib>
#include <mutex>
#include <vector>

namespace core {

namespace {

// What freed blocks the process keeps for the next drawing in all: reloading a drawing then
// finds its memory ready instead of faulting in and clearing fresh pages again.
constexpr std::size_t kKeptLimit = std::size_t{64} << 20;

// Freed huge-page blocks, by size, kept for reuse up to kKeptLimit.
class KeptBlocks {
public:
    ~KeptBlocks()
    {
        for (const Block& block : mBlocks)
            std::free(block.memory);
    }
    void* Take(std::size_t size)
    {
        const std::lock_guard lock(mMutex);
        for (auto block = mBlocks.begin(); block != mBlocks.end(); ++block) {
            if (block->size == size) {
                void* memory = block->memory;
                mKept -= size;
                mBlocks.erase(block);
                return memory;
            }
        }
        return nullptr;
    }
    // True when the block is kept; false when the caller must free it.
    bool Keep(void* memory, std::size_t size)
    {
        const std::lock_guard lock(mMutex);
        if (mKept + size > kKeptLimit)
            return false;
        mBlocks.push_back(Block{memory, size});
        mKept += size;
        return true;
    }

private:
    struct Block {
        void* memory;
        std::size_t size;
    };
    std::mutex mMutex;
    std::vector<Block> mBlocks;
    std::size_t mKept = 0;
};

KeptBlocks& Kept()
{
    static KeptBlocks kept;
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
