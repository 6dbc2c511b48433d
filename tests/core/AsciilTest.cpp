/*
 * Checks a text stored as one length byte followed by its characters, and StoreFixed, which writes
 * such a text into a field of fixed width. The tests build a text from raw bytes or from a string,
 * then compare what ToText shows with the length and the stored bytes. These can differ: a zero
 * byte ends the shown text but still counts in the length until a deletion cuts it off. The
 * StoreFixed tests write into a buffer with guard bytes behind the field and compare the bytes
 * around the field's end.
 */
#include "core/Asciil.h"
#include "recordbuilder/RecordBuilder.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using support::Bytes;

// Returns the length byte and all characters after it, so a test also sees what ToText hides
// behind a zero byte.
std::string Stored(const core::Asciil& text)
{
    const auto bytes = text.Bytes();
    return std::string(bytes.begin(), bytes.end());
}

TEST(Asciil, DefaultIsUnassigned)
{
    const core::Asciil text;
    EXPECT_EQ(text.ToText(), "<unassigned>");
    // The 12 characters of the placeholder count as text, so a default object is not empty; its
    // stored size adds the length byte.
    EXPECT_EQ(text.Length(), 12u);
    EXPECT_EQ(text.StoredSize(), 13u);
    EXPECT_FALSE(text.IsEmpty());
}

TEST(Asciil, StoredFormOfLengthZeroIsEmpty)
{
    const Bytes stored = {0x00, 'x', 'y'};
    const core::Asciil text(stored);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(text.ToText(), "");
    EXPECT_EQ(text.StoredSize(), 1u);
}

TEST(Asciil, ZeroByteEndsTheTextButNotTheLength)
{
    const Bytes stored = {0x03, 'A', 0x00, 'B', 'Z'};
    core::Asciil text(stored);
    EXPECT_EQ(text.ToText(), "A");
    EXPECT_EQ(text.Length(), 3u);
    // The explicit size 4 is needed because a plain literal would end at the zero. Z lies past the
    // length of 3 and is not taken.
    EXPECT_EQ(Stored(text), std::string("\x03" "A\0B", 4));

    // Removes the A, the whole shown text; the zero and the B behind it go too, so the length
    // falls from 3 to 0.
    text.DeleteChars(1, 1);
    EXPECT_EQ(text.ToText(), "");
    EXPECT_EQ(text.Length(), 0u);
}

TEST(Asciil, CopiesOnlyTheStoredRun)
{
    Bytes stored = {0x02, 'h', 'i', '!'};
    const core::Asciil text(stored);
    stored[1] = 'X';
    EXPECT_EQ(Stored(text), "\x02hi");
}

TEST(Asciil, LengthByteBeyondTheBufferKeepsTheCharactersThatAreThere)
{
    const Bytes stored = {0x05, 'a', 'b'};
    const core::Asciil text(stored);
    EXPECT_EQ(text.Length(), 2u);
    EXPECT_EQ(text.ToText(), "ab");

    core::Asciil empty;
    empty.AssignRaw({});
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(Asciil, HighLengthByteIsAnUnsignedLength)
{
    Bytes stored(1 + 200, 'q');
    // Read as a signed byte, 200 would be -56.
    stored[0] = 200;
    core::Asciil text;
    text.AssignRaw(stored);
    EXPECT_EQ(text.Length(), 200u);
    EXPECT_EQ(text.ToText(), std::string(200, 'q'));
    EXPECT_EQ(text.StoredSize(), 201u);
}

TEST(Asciil, AssignTextCutsTo255)
{
    core::Asciil text;
    text.AssignText(std::string(300, 'k'));
    EXPECT_EQ(text.Length(), 255u);
    EXPECT_EQ(text.ToText(), std::string(255, 'k'));

    text.AssignText("");
    EXPECT_TRUE(text.IsEmpty());
}

struct DeleteCase {
    std::size_t index;
    std::size_t count;
    std::string expected;
};

// GoogleTest finds this function through the parameter's namespace and uses it to describe a
// failing case.
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << "delete " << c.count << " at " << c.index; }

class AsciilDelete : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(AsciilDelete, DeletesInsideTheTextOnly)
{
    core::Asciil text;
    text.AssignText("ABCDEF");
    text.DeleteChars(GetParam().index, GetParam().count);
    EXPECT_EQ(text.ToText(), GetParam().expected);
    EXPECT_EQ(text.Length(), GetParam().expected.size());
}

// The index counts from 1. From 5, a count of 10 is cut to the two characters left; index 0, index
// 7 and count 0 change nothing.
INSTANTIATE_TEST_SUITE_P(Cases, AsciilDelete,
                         ::testing::Values(DeleteCase{2, 2, "ADEF"}, DeleteCase{1, 1, "BCDEF"},
                                           DeleteCase{6, 1, "ABCDE"}, DeleteCase{5, 10, "ABCD"},
                                           DeleteCase{0, 1, "ABCDEF"}, DeleteCase{7, 1, "ABCDEF"},
                                           DeleteCase{3, 0, "ABCDEF"}));

TEST(Asciil, DeleteOutsideStillDropsCharactersBehindAZero)
{
    const Bytes stored = {0x03, 'A', 0x00, 'B'};
    core::Asciil text(stored);
    text.DeleteChars(8, 1);
    EXPECT_EQ(Stored(text), "\x01" "A");
}

constexpr std::uint8_t kGuard = 0xEE; // bytes around the field that StoreFixed must not touch

Bytes StoreInto(std::size_t width, const std::string& text)
{
    // The four extra bytes lie behind the field and keep the guard value unless a write runs past
    // the width.
    Bytes buffer(width + 4, kGuard);
    core::StoreFixed(buffer.data(), width, text);
    return buffer;
}

TEST(StoreFixed, LongTextFillsTheWidthWithoutTerminator)
{
    const Bytes buffer = StoreInto(16, "ABCDEFGHIJKLMNOPQRST");
    // One length byte leaves room for 15 of the 20 characters in a width of 16.
    Bytes expected = {15, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O'};
    expected.insert(expected.end(), 4, kGuard);
    EXPECT_EQ(buffer, expected);
}

TEST(StoreFixed, ShortTextIsZeroFilled)
{
    const Bytes buffer = StoreInto(16, "abc");
    Bytes expected = {3, 'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    expected.insert(expected.end(), 4, kGuard);
    EXPECT_EQ(buffer, expected);
}

TEST(StoreFixed, EmptyTextAndWidestField)
{
    Bytes expected(11, 0);
    expected.insert(expected.end(), 4, kGuard);
    EXPECT_EQ(StoreInto(11, ""), expected);

    // A width of 256 is the length byte plus 255 characters, the most that byte can count, so
    // index 256 is the first guard.
    const Bytes widest = StoreInto(256, std::string(300, 'w'));
    EXPECT_EQ(widest[0], 255);
    EXPECT_EQ(widest[255], 'w');
    EXPECT_EQ(widest[256], kGuard);
}

TEST(StoreFixed, ReadsBackAsTheCutText)
{
    const Bytes buffer = StoreInto(11, "NewBitmapXYZ");
    // Leaves the guard bytes out; the field of 11 holds ten characters.
    const core::Asciil text(std::span<const std::uint8_t>(buffer).first(11));
    EXPECT_EQ(text.ToText(), "NewBitmapX");
}

} // namespace
