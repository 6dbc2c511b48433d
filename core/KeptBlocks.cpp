/*
 * Passes freed blocks from Keep to Take through one queue, whose byte total mKept changes only
 * under the mutex.
 */
#include "KeptBlocks.h"

namespace core {

KeptBlocks::~KeptBlocks()
{
    for (const Block& block : mBlocks)
        mRelease(block.memory);
}

void* KeptBlocks::Take(std::size_t size)
{
    const std::lock_guard lock(mMutex);
    for (auto block = mBlocks.rbegin(); block != mBlocks.rend(); ++block) {
        if (block->size == size) {
            void* memory = block->memory;
            mKept -= size;
            // base() of a reverse iterator points one past its element, hence the step to the next
            // one.
            mBlocks.erase(std::next(block).base());
            return memory;
        }
    }
    return nullptr;
}

bool KeptBlocks::Keep(void* block, std::size_t size)
{
    if (size > mLimit)
        return false;
    const std::lock_guard lock(mMutex);
    // With the queue empty mKept is 0 and the size fits the limit, so front() always has a block
    // here.
    while (mKept + size > mLimit) {
        mRelease(mBlocks.front().memory);
        mKept -= mBlocks.front().size;
        mBlocks.pop_front();
    }
    mBlocks.push_back(Block{block, size});
    mKept += size;
    return true;
}

} // namespace core
