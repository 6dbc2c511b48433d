#include "HugePages.h"
#include <cstdlib>
#include <sys/mman.h>

namespace tk {

void* AllocateHugePages(std::size_t size)
{
    void* block = std::aligned_alloc(kHugePageSize, size);
#ifdef MADV_HUGEPAGE
    if (block != nullptr)
        madvise(block, size, MADV_HUGEPAGE); // only advice: without large pages the block works the same
#endif
    return block;
}

} // namespace tk
