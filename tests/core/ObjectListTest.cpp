/*
 * Checks the order in which a list destroys its objects, its count, and that its objects keep
 * their addresses. Noted objects write their number to a shared log when destroyed, so the log's
 * content is the destruction order the tests compare. The log is declared before the list in each
 * test, because destructors still write to it while the list goes away.
 */
#include "core/ObjectList.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// An object that notes its number when it is destroyed.
class Noted : public core::NorvexObject {
public:
    Noted(int number, std::vector<int>& log) : mNumber(number), mLog(log) {}
    ~Noted() override { mLog.push_back(mNumber); }

private:
    int mNumber;
    // Held by reference, so the log must outlive every Noted made with it.
    std::vector<int>& mLog;
};

// Hands over objects numbered 1 to count, so first-to-last destruction gives a rising log.
void Fill(core::ObjectList& list, std::vector<int>& log, int count)
{
    for (int n = 1; n <= count; ++n)
        list.Append(std::make_unique<Noted>(n, log));
}

TEST(ObjectList, ClearObjectsDestroysFirstToLast)
{
    std::vector<int> log;
    core::ObjectList list;
    Fill(list, log, 4);
    ASSERT_EQ(list.Count(), 4u);

    list.ClearObjects();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(list.Empty());
}

TEST(ObjectList, DestroyingTheListDestroysFirstToLast)
{
    std::vector<int> log;
    {
        // The inner scope runs the list's destructor before the log is checked.
        core::ObjectList list;
        Fill(list, log, 3);
    }
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

TEST(ObjectList, ClearingAnEmptyListDoesNothingAndTheListIsReusable)
{
    std::vector<int> log;
    core::ObjectList list;
    list.ClearObjects();
    EXPECT_TRUE(log.empty());

    Fill(list, log, 2);
    EXPECT_EQ(list.Count(), 2u);
    // An entry here would mean an object was destroyed while being handed over.
    EXPECT_TRUE(log.empty());
}

// Objects built in the list and objects handed over, mixed: one order, one destruction each.
TEST(ObjectList, BuiltAndHandedOverObjectsKeepFileOrderAndAreDestroyedFirstToLast)
{
    std::vector<int> log;
    {
        core::ObjectList list;
        list.Emplace<Noted>(1, log);
        list.Append(std::make_unique<Noted>(2, log));
        list.Emplace<Noted>(3, log);
        list.Append(std::make_unique<Noted>(4, log));
        ASSERT_EQ(list.Count(), 4u);
        // Each removal destroys the last object at once, so 4 is logged before 3.
        list.RemoveLast();
        list.RemoveLast();
        EXPECT_EQ(log, (std::vector<int>{4, 3}));
        list.Emplace<Noted>(5, log);
        // Drops 4 and 3, leaving only what the list's destructor logs: 1, 2 and 5.
        log.clear();
    }
    EXPECT_EQ(log, (std::vector<int>{1, 2, 5}));
}

// An object whose construction throws.
class Refused : public core::NorvexObject {
public:
    Refused() { throw std::runtime_error("refused"); }
};

TEST(ObjectList, AConstructionThatThrowsAppendsNothing)
{
    std::vector<int> log;
    core::ObjectList list;
    list.Emplace<Noted>(1, log);
    EXPECT_THROW(list.Emplace<Refused>(), std::runtime_error);
    EXPECT_EQ(list.Count(), 1u);
    list.Emplace<Noted>(2, log);
    list.ClearObjects();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

// Many objects span several storage blocks; every one stays where it was built.
TEST(ObjectList, ObjectsStayInPlaceWhileTheListGrows)
{
    std::vector<int> log;
    core::ObjectList list;
    constexpr int kCount = 200000;
    std::vector<const core::NorvexObject*> built;
    for (int n = 0; n < kCount; ++n)
        built.push_back(&list.Emplace<Noted>(n, log));
    // Stops at the first moved object instead of reporting up to 200000 failures.
    for (std::size_t i = 0; i < built.size(); ++i)
        ASSERT_EQ(&list[i], built[i]) << i;
    list.ClearObjects();
    ASSERT_EQ(log.size(), static_cast<std::size_t>(kCount));
    // Sorted order alone would also pass for an empty log, hence the size check first.
    EXPECT_TRUE(std::is_sorted(log.begin(), log.end()));
}

TEST(NorvexObject, BaseAnswersNoExtentAndNoKind)
{
    std::vector<int> log;
    Noted object(1, log);
    // Starts non-zero, so the comparison below proves that Extent resets it.
    core::Rect rect{1, 2, 3, 4};
    EXPECT_FALSE(object.Extent(rect));
    EXPECT_EQ(rect, core::Rect{});
    EXPECT_FALSE(object.IsKind("Bitmap"));
}

} // namespace
