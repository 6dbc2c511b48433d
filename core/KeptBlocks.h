#pragma once
#include <cstddef>
#include <deque>
#include <mutex>

namespace core {

// Freed blocks of memory kept, up to a limit in bytes, for the next drawing of the process:
// reloading a drawing then finds its memory faulted in and ready instead of clearing fresh
// pages again. When a block would pass the limit, the blocks kept longest are released to make
// room, so the blocks of the drawing closed last are the ones kept.
class KeptBlocks {
public:
    using Release = void (*)(void* block);

    KeptBlocks(std::size_t limit, Release release) : mLimit(limit), mRelease(release) {}
    ~KeptBlocks();
    KeptBlocks(const KeptBlocks&) = delete;
    KeptBlocks& operator=(const KeptBlocks&) = delete;

    // The block kept last of exactly `size` bytes, no longer kept; null when there is none.
    void* Take(std::size_t size);
    // Keeps the block; false when it alone is larger than the limit, and then the caller releases it.
    bool Keep(void* block, std::size_t size);

private:
    struct Block {
        void* memory;
        std::size_t size;
    };
    const std::size_t mLimit;
    const Release mRelease;
    std::mutex mMutex;
    std::deque<Block> mBlocks; // oldest first
    std::size_t mKept = 0;
};

} // namespace core
