#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace core {

// Storage for the objects of one drawing: large blocks handed out front to back, so that a
// load does not allocate once per record. The arena only hands out memory; its owner builds
// and destroys the objects in it, and Release frees the blocks when they are all gone.
class ObjectArena {
public:
    ObjectArena() = default;
    ~ObjectArena() { Release(); }
    ObjectArena(const ObjectArena&) = delete;
    ObjectArena& operator=(const ObjectArena&) = delete;

    // Room for `size` bytes aligned to `alignment`, a power of two no larger than that of
    // std::max_align_t.
    void* Allocate(std::size_t size, std::size_t alignment)
    {
        const std::uintptr_t next = reinterpret_cast<std::uintptr_t>(mNext);
        const std::uintptr_t start = (next + alignment - 1) & ~(std::uintptr_t{alignment} - 1);
        if (mNext == nullptr || start + size > reinterpret_cast<std::uintptr_t>(mEnd))
            return AllocateInNewBlock(size);
        mLast = mNext + (start - next);
        mNext = mLast + size;
        return mLast;
    }
    // Takes back the room of the last Allocate, which holds no object (its construction failed).
    void TakeBack(void* last);
    // Frees every block; nothing built in them may be used afterwards.
    void Release();

private:
    void* AllocateInNewBlock(std::size_t size);

    static constexpr std::size_t kFirstBlockSize = std::size_t{64} << 10;
    static constexpr std::size_t kLargestBlockSize = std::size_t{16} << 20;

    struct Block {
        std::byte* memory;
        std::size_t size;
    };

    std::vector<Block> mBlocks;
    std::byte* mNext = nullptr;
    std::byte* mEnd = nullptr;
    std::byte* mLast = nullptr; // the start of the last allocation
    std::size_t mNextBlockSize = kFirstBlockSize;
};

} // namespace core
