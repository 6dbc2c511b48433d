/*
 * Checks a store that keeps released blocks for reuse, found again by exact size, up to a limit on
 * their total size. Keep hands a block over and Take gives it back; blocks pushed out by the limit
 * or left at destruction go to the release function, which here records their addresses.
 */
#include "core/KeptBlocks.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Stand-ins for blocks of memory: only their addresses are kept, and releasing one notes it.
char gBlocks[6];
std::vector<void*> gReleased;
void NoteRelease(void* block) { gReleased.push_back(block); }

class KeptBlocksTest : public ::testing::Test {
protected:
    // The list is global and the fixture's store adds its leftover blocks to it when a test ends,
    // so it must be cleared before the next.
    void SetUp() override { gReleased.clear(); }
    core::KeptBlocks mKept{10, NoteRelease};
};

TEST_F(KeptBlocksTest, AKeptBlockIsTakenOnceAndOnlyForItsSize)
{
    ASSERT_TRUE(mKept.Keep(&gBlocks[0], 4));
    EXPECT_EQ(mKept.Take(3), nullptr);
    EXPECT_EQ(mKept.Take(4), &gBlocks[0]);
    EXPECT_EQ(mKept.Take(4), nullptr);
    EXPECT_TRUE(gReleased.empty());
}

TEST_F(KeptBlocksTest, OfBlocksOfOneSizeTheOneKeptLastIsTakenFirst)
{
    mKept.Keep(&gBlocks[0], 2);
    mKept.Keep(&gBlocks[1], 3);
    mKept.Keep(&gBlocks[2], 2);
    EXPECT_EQ(mKept.Take(2), &gBlocks[2]);
    EXPECT_EQ(mKept.Take(2), &gBlocks[0]);
    EXPECT_EQ(mKept.Take(3), &gBlocks[1]);
}

TEST_F(KeptBlocksTest, PastTheLimitTheBlocksKeptLongestAreReleasedForTheNewOne)
{
    mKept.Keep(&gBlocks[0], 4);
    mKept.Keep(&gBlocks[1], 4);
    mKept.Keep(&gBlocks[2], 2); // exactly the limit: nothing released
    EXPECT_TRUE(gReleased.empty());

    // 10 + 5 is over the limit of 10; releasing one block of 4 leaves 11, so the second must go
    // too, giving 7.
    EXPECT_TRUE(mKept.Keep(&gBlocks[3], 5));
    EXPECT_EQ(gReleased, (std::vector<void*>{&gBlocks[0], &gBlocks[1]}));
    EXPECT_EQ(mKept.Take(4), nullptr);
    EXPECT_EQ(mKept.Take(2), &gBlocks[2]);
    EXPECT_EQ(mKept.Take(5), &gBlocks[3]);
}

TEST_F(KeptBlocksTest, ABlockLargerThanTheLimitIsRefusedAndTheOthersStay)
{
    mKept.Keep(&gBlocks[0], 4);
    EXPECT_FALSE(mKept.Keep(&gBlocks[1], 11));
    EXPECT_TRUE(gReleased.empty());
    EXPECT_EQ(mKept.Take(4), &gBlocks[0]);
}

TEST(KeptBlocks, TheBlocksStillKeptAreReleasedAtTheEnd)
{
    gReleased.clear();
    {
        core::KeptBlocks kept(10, NoteRelease);
        kept.Keep(&gBlocks[4], 1);
        kept.Keep(&gBlocks[5], 1);
        // Takes block 5, kept last, which is then no longer the store's to release.
        kept.Take(1);
    }
    EXPECT_EQ(gReleased, std::vector<void*>{&gBlocks[4]});
}

} // namespace
