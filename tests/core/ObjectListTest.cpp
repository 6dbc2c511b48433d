#include "core/ObjectList.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// An object that notes its number when it is destroyed.
class Noted : public core::NorvexObject {
public:
    Noted(int number, std::vector<int>& log) : mNumber(number), mLog(log) {}
    ~Noted() override { mLog.push_back(mNumber); }

private:
    int mNumber;
    std::vector<int>& mLog;
};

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
    EXPECT_TRUE(log.empty());
}

TEST(NorvexObject, BaseAnswersNoExtentAndNoKind)
{
    std::vector<int> log;
    Noted object(1, log);
    core::Rect rect{1, 2, 3, 4};
    EXPECT_FALSE(object.Extent(rect));
    EXPECT_EQ(rect, core::Rect{});
    EXPECT_FALSE(object.IsKind("Bitmap"));
}

} // namespace
