#pragma once
#include <cstddef>
#include <vector>

namespace tk {

// Notes of figures drawn once, by the hash of their key, in buckets of a few slots. The slots
// double when a quarter of them are taken, up to a most, so that buckets seldom fill; a full
// bucket forgets its oldest note, and that figure is noted again when it comes back.
class SeenFigures {
public:
    static constexpr std::size_t kWays = 4;

    // `least` slots: a power of two, at least kWays.
    explicit SeenFigures(std::size_t least);

    // Whether the figure of `hash` was noted before; notes that it has been.
    bool SeenBefore(std::size_t hash);
    // Lets the slots double up to `most`, a power of two.
    void AllowGrowthTo(std::size_t most) { mMost = most; }
    // Forgets every note and goes back to the least slots, which do not grow.
    void Reset();
    std::size_t Slots() const { return mSlots.size(); }

private:
    // A note is its hash with the top bit set, so that no note is zero, an empty slot.
    static constexpr std::size_t kTakenBit = ~(~std::size_t{0} >> 1);
    // The first slot of the bucket of a note, chosen by the low bits, which the note keeps.
    std::size_t BucketOf(std::size_t note) const { return note % (mSlots.size() / kWays) * kWays; }
    void Insert(std::size_t note);
    // Doubles the slots, keeping every note.
    void Grow();

    std::size_t mLeast, mMost;
    std::vector<std::size_t> mSlots; // zero: empty
    std::size_t mTaken = 0;          // slots not empty
};

} // namespace tk
