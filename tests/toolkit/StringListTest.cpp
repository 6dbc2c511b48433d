/*
 * Checks turning lists of strings into one line of delimited text and back. Writing is compared
 * with the exact text, reading with the exact items, and a round trip ties the two together. The
 * reading cases are no mirror of the writing ones, since reading also takes blanks around items
 * and between them.
 */
#include "toolkit/StringList.h"
#include <gtest/gtest.h>

namespace {

using Items = std::vector<std::string>;

TEST(CommaText, QuotesItemsWithBlankCommaQuoteOrControlCharacter)
{
    // An empty item is written as nothing, so the second list, which ends in one, gives a text
    // ending in a comma.
    struct Case {
        Items items;
        std::string text;
    } cases[] = {
        {{"Name", "Value"}, "Name,Value"},
        {{"H Flip", "x,y", "say \"hi\"", "tab\there", ""}, "\"H Flip\",\"x,y\",\"say \"\"hi\"\"\",\"tab\there\","},
        {{"\"", "a\"\"b", "\"end\""}, "\"\"\"\",\"a\"\"\"\"b\",\"\"\"end\"\"\""}, // quotes alone, side by side, at the ends
        {{"MS Sans Serif", "8", "0xff000008"}, "\"MS Sans Serif\",8,0xff000008"},
        {{"\xe9t\xe9"}, "\xe9t\xe9"}, // code-page bytes stay as they are
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tk::CommaText(c.items), c.text);
}

TEST(CommaText, ReadingSkipsBlanksAndAnUnquotedBlankEndsAnItem)
{
    // A comma at the end announces one more, empty item, while an empty text holds no item at all.
    struct Case {
        std::string text;
        Items items;
    } cases[] = {
        {"a,b", {"a", "b"}},
        {"  a , b  ", {"a", "b"}},
        {"Arial Narrow,8", {"Arial", "Narrow", "8"}},
        {"\"Arial Narrow\",8", {"Arial Narrow", "8"}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"\" keep , all \"", {" keep , all "}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tk::SplitCommaText(c.text), c.items) << c.text;
}

TEST(CommaText, RoundTripsEveryItem)
{
    const Items items = {"Liberation Sans", "", "a\"b", "c,d", "plain", "x\ry"};
    EXPECT_EQ(tk::SplitCommaText(tk::CommaText(items)), items);
    const QStringList qitems = {"Arial Narrow", "10", "0x000000ff", "Bold"};
    EXPECT_EQ(tk::SplitCommaText(tk::CommaText(qitems)), qitems);
}

TEST(DelimitedText, UsesTheGivenDelimiterAndQuote)
{
    // The apostrophe is the quote here, so it's is quoted and its apostrophe doubled.
    EXPECT_EQ(tk::DelimitedText({"a;b", "c", "it's"}, ';', '\''), "'a;b';c;'it''s'");
    EXPECT_EQ(tk::SplitDelimited("'a;b';c;'it''s'", ';', '\''), (Items{"a;b", "c", "it's"}));
}

} // namespace
