#include "SeenFigures.h"
#include <algorithm>
#include <utility>

namespace tk {

SeenFigures::SeenFigures(std::size_t least) : mLeast(least), mMost(least), mSlots(least, 0) {}

bool SeenFigures::SeenBefore(std::size_t hash)
{
    const std::size_t note = hash | kTakenBit;
    const auto bucket = mSlots.begin() + static_cast<std::ptrdiff_t>(BucketOf(note));
    if (std::find(bucket, bucket + kWays, note) != bucket + kWays)
        return true;
    if (mTaken >= mSlots.size() / 4 && mSlots.size() < mMost)
        Grow();
    Insert(note);
    return false;
}

void SeenFigures::Insert(std::size_t note)
{
    const auto bucket = mSlots.begin() + static_cast<std::ptrdiff_t>(BucketOf(note));
    mTaken += bucket[kWays - 1] == 0;
    std::copy_backward(bucket, bucket + kWays - 1, bucket + kWays); // the oldest note, last, makes room
    *bucket = note;
}

void SeenFigures::Grow()
{
    const std::size_t doubled = mSlots.size() * 2;
    const std::vector<std::size_t> old = std::exchange(mSlots, std::vector<std::size_t>(doubled, 0));
    mTaken = 0;
    // The notes of one old bucket go to new buckets that no other old bucket feeds, so none is
    // pushed out; put down oldest first, they keep their order of age.
    for (std::size_t bucket = 0; bucket < old.size(); bucket += kWays)
        for (std::size_t way = kWays; way-- > 0;)
            if (old[bucket + way] != 0)
                Insert(old[bucket + way]);
}

void SeenFigures::Reset()
{
    mSlots = std::vector<std::size_t>(mLeast, 0); // gives the grown slots' memory back
    mMost = mLeast;
    mTaken = 0;
}

} // namespace tk
