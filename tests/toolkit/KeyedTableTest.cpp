#include "toolkit/KeyedTable.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using Table = tk::KeyedTable<int>;

std::size_t HashOf(const std::string& key) { return std::hash<std::string>{}(key); }

TEST(KeyedTable, FindsWhatWasInsertedAndNothingElse)
{
    Table table;
    EXPECT_EQ(table.Find("absent", HashOf("absent")), nullptr);
    table.Insert("one", HashOf("one"), 1);
    table.Insert("two", HashOf("two"), 2);
    ASSERT_NE(table.Find("two", HashOf("two")), nullptr);
    EXPECT_EQ(*table.Find("two", HashOf("two")), 2);
    *table.Find("one", HashOf("one")) = 10;
    EXPECT_EQ(*table.Find("one", HashOf("one")), 10);
    EXPECT_EQ(table.Find("three", HashOf("three")), nullptr);
}

// Items are numbered in the order they came; a number names its item until items are dropped.
TEST(KeyedTable, NumbersNameTheirItemsInTheOrderTheyCame)
{
    Table table;
    for (int i = 0; i < 100; ++i)
        table.Insert(std::to_string(i), HashOf(std::to_string(i)), i);
    for (std::uint32_t i = 0; i < 100; ++i) {
        const std::string key = std::to_string(i);
        ASSERT_EQ(table.IndexOf(key, HashOf(key)), i);
        EXPECT_TRUE(table.IsAt(i, key, HashOf(key)));
        EXPECT_EQ(table.At(i), static_cast<int>(i));
    }
    EXPECT_FALSE(table.IsAt(3, "4", HashOf("4")));
    EXPECT_FALSE(table.IsAt(100, "100", HashOf("100"))) << "past the last item";
    EXPECT_EQ(table.IndexOf("100", HashOf("100")), Table::kNoItem);
}

// Keys that share a hash, and so a run of slots, are told apart by the key itself.
TEST(KeyedTable, KeysOfOneHashAreToldApartByTheirText)
{
    Table table;
    for (int i = 0; i < 10; ++i)
        table.Insert("key " + std::to_string(i), 7, i);
    for (int i = 0; i < 10; ++i) {
        const int* value = table.Find("key " + std::to_string(i), 7);
        ASSERT_NE(value, nullptr) << i;
        EXPECT_EQ(*value, i);
    }
    EXPECT_EQ(table.Find("key 10", 7), nullptr);
}

// Growing far past the first slots and dropping every other item keeps every look-up right.
TEST(KeyedTable, GrowsAndDropsWithoutLosingTheOtherItems)
{
    Table table;
    constexpr int kItems = 5000;
    for (int i = 0; i < kItems; ++i)
        table.Insert(std::to_string(i), HashOf(std::to_string(i)), i);
    table.EraseIf([](const std::string&, const int& value) { return value % 2 == 1; });
    EXPECT_EQ(table.Size(), std::size_t{kItems / 2});
    for (int i = 0; i < kItems; ++i) {
        const int* value = table.Find(std::to_string(i), HashOf(std::to_string(i)));
        if (i % 2 == 1) {
            EXPECT_EQ(value, nullptr) << i;
        } else {
            ASSERT_NE(value, nullptr) << i;
            EXPECT_EQ(*value, i);
        }
    }
    table.Clear();
    EXPECT_EQ(table.Find("0", HashOf("0")), nullptr);
    table.Insert("0", HashOf("0"), 42);
    EXPECT_EQ(*table.Find("0", HashOf("0")), 42);
}

} // namespace
