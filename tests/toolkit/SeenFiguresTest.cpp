#include "toolkit/SeenFigures.h"
#include <gtest/gtest.h>

namespace {

constexpr std::size_t kLeast = 64; // 16 buckets of four

// Hashes that share the bucket of hash 0 among `slotCount` slots: the bucket is chosen by the low
// bits.
std::size_t SameBucket(std::size_t i, std::size_t slotCount) { return i * (slotCount / tk::SeenFigures::kWays); }

TEST(SeenFigures, AFigureIsSeenFromItsSecondSight)
{
    tk::SeenFigures seen(kLeast);
    EXPECT_FALSE(seen.SeenBefore(12345));
    EXPECT_TRUE(seen.SeenBefore(12345));
    EXPECT_TRUE(seen.SeenBefore(12345));
    // Hashes that differ only in the top bit are one figure: the bit marks a slot taken.
    EXPECT_TRUE(seen.SeenBefore(12345 | ~(~std::size_t{0} >> 1)));
    EXPECT_FALSE(seen.SeenBefore(0)); // the hash that an empty slot would look like
    EXPECT_TRUE(seen.SeenBefore(0));
}

// Without room to grow, a full bucket forgets its oldest note; the others stay.
TEST(SeenFigures, AFullBucketForgetsItsOldestNote)
{
    tk::SeenFigures seen(kLeast);
    for (std::size_t i = 0; i <= tk::SeenFigures::kWays; ++i)
        ASSERT_FALSE(seen.SeenBefore(SameBucket(i, kLeast)));
    for (std::size_t i = tk::SeenFigures::kWays; i >= 1; --i)
        EXPECT_TRUE(seen.SeenBefore(SameBucket(i, kLeast))) << i;
    EXPECT_FALSE(seen.SeenBefore(SameBucket(0, kLeast)));
    EXPECT_EQ(seen.Slots(), kLeast);
}

// Allowed to grow, the notes double as they fill and none is lost, not even of a bucket that
// was full before the growth.
TEST(SeenFigures, GrowingKeepsEveryNote)
{
    tk::SeenFigures seen(kLeast);
    seen.AllowGrowthTo(kLeast * 64);
    constexpr std::size_t kFigures = kLeast * 8;
    for (std::size_t i = 0; i < tk::SeenFigures::kWays; ++i)
        ASSERT_FALSE(seen.SeenBefore(SameBucket(i, kLeast)));
    // Odd hashes fill the odd buckets evenly and never the full one.
    for (std::size_t figure = 0; figure < kFigures; ++figure)
        ASSERT_FALSE(seen.SeenBefore(2 * figure + 1));
    EXPECT_GT(seen.Slots(), kLeast);
    EXPECT_LE(seen.Slots(), kLeast * 64);
    for (std::size_t i = 0; i < tk::SeenFigures::kWays; ++i)
        EXPECT_TRUE(seen.SeenBefore(SameBucket(i, kLeast))) << i;
    for (std::size_t figure = 0; figure < kFigures; ++figure)
        EXPECT_TRUE(seen.SeenBefore(2 * figure + 1)) << figure;

    seen.Reset();
    EXPECT_EQ(seen.Slots(), kLeast);
    EXPECT_FALSE(seen.SeenBefore(SameBucket(0, kLeast)));
}

} // namespace
