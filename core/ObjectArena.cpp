#include "ObjectArena.h"
#include "LargeBlocks.h"
#include <algorithm>

namespace core {

void* ObjectArena::AllocateInNewBlock(std::size_t size)
{
    // Blocks grow with the drawing, so a small drawing stays small and a large one takes few blocks.
    const std::size_t blockSize = std::max(mNextBlockSize, size);
    mBlocks.reserve(mBlocks.size() + 1);
    mBlocks.push_back(Block{static_cast<std::byte*>(AllocateLargeBlock(blockSize)), blockSize});
    mLast = mBlocks.back().memory; // a new block is aligned for any object
    mNext = mLast + size;
    mEnd = mLast + blockSize;
    mNextBlockSize = std::min(mNextBlockSize * 2, kLargestBlockSize);
    return mLast;
}

void ObjectArena::TakeBack(void* last)
{
    if (last == mLast)
        mNext = mLast;
}

void ObjectArena::Release()
{
    for (const Block& block : mBlocks)
        FreeLargeBlock(block.memory, block.size);
    mBlocks.clear();
    mNext = mEnd = mLast = nullptr;
    mNextBlockSize = kFirstBlockSize;
}

} // namespace core
