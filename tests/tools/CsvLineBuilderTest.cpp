// The listing's number formatting and line building, against what printf and the quoting rule give.
#include "apps/recorddump/CsvLineBuilder.h"
#include "apps/recorddump/NumberText.h"
#include <gtest/gtest.h>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <limits>

using namespace recorddump;

namespace {

// Compares the number writers with printf over a table of values, and the line builder with whole
// expected lines. Each value in the table runs through a decimal, a padded hex and a single byte
// test. The builder tests call Start, add fields and then read Line, so commas, quotes and zero
// padding are checked together in the finished text.
constexpr std::uint64_t kMax64 = std::numeric_limits<std::uint64_t>::max();

// The format must hold a `*` and a 64-bit conversion, because width and value are passed in that
// order. With width 0 neither "%*" nor "%0*" pads. A byte argument widens to 64 bits on the way
// in, which is what PRIx64 expects.
std::string Printed(const char* format, std::uint64_t value, int width = 0)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, width, value);
    return text.data();
}

struct NumberCase {
    std::string name;
    std::uint64_t value;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class NumberText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberText, DecimalIsWhatPrintfGives)
{
    // Just large enough for the longest decimal. The writer's end pointer, not a terminator, marks
    // where the text stops.
    std::array<char, kMaxDecimalDigits> out{};
    char* end = WriteDecimal(out.data(), GetParam().value);
    EXPECT_EQ(std::string(out.data(), end), Printed("%*" PRIu64, GetParam().value));
}

TEST_P(NumberText, HexIsWhatPrintfGivesForEveryWidth)
{
    // Four columns more than the longest number, so even U64Max is tried with leading zeros. At
    // width 0 the value 0 must still give one digit.
    constexpr std::size_t kWidestPadding = kMaxHexDigits + 4;
    for (std::size_t width = 0; width <= kWidestPadding; ++width) {
        std::array<char, kWidestPadding> out{};
        char* end = WriteHex(out.data(), GetParam().value, width);
        EXPECT_EQ(std::string(out.data(), end), Printed("%0*" PRIX64, GetParam().value, static_cast<int>(width)))
            << "width " << width;
    }
}

TEST_P(NumberText, LowByteIsTwoLowerCaseDigits)
{
    // The cast keeps the low eight bits: 0x10000 becomes 00 and the wrapped -16 becomes f0.
    const auto byte = static_cast<std::uint8_t>(GetParam().value);
    std::array<char, 2> out{};
    WriteHexByte(out.data(), byte);
    EXPECT_EQ(std::string(out.data(), out.size()), Printed("%0*" PRIx64, byte, 2));
}

// The values sit on both sides of a change in digit count, such as 9 and 10 or 0xFFFF and 0x10000.
// GoogleTest needs the names to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Listing, NumberText,
    ::testing::Values(NumberCase{"Zero", 0}, NumberCase{"One", 1}, NumberCase{"Nine", 9}, NumberCase{"Ten", 10},
                      NumberCase{"HexDigitA", 0xA}, NumberCase{"Byte0F", 0x0F}, NumberCase{"ByteF0", 0xF0},
                      NumberCase{"ByteMax", 0xFF}, NumberCase{"U16Max", 0xFFFF}, NumberCase{"U16MaxPlusOne", 0x10000},
                      NumberCase{"U32Max", std::numeric_limits<std::uint32_t>::max()},
                      NumberCase{"PowerOfTen19", 10000000000000000000ULL}, NumberCase{"HighBitOnly", 1ULL << 63},
                      NumberCase{"U64Max", kMax64},
                      // A negative offset difference seen as the unsigned number it wraps to.
                      NumberCase{"MinusOneWrapped", static_cast<std::uint64_t>(-1LL)},
                      NumberCase{"MinusSixteenWrapped", static_cast<std::uint64_t>(-16LL)}),
    [](const auto& info) { return info.param.name; });

TEST(CsvLineBuilder, JoinsNumberFieldsQuotedWhereTheyHoldABlank)
{
    CsvLineBuilder line;
    line.Start();
    line.Decimal(std::numeric_limits<unsigned>::max());
    line.DecimalPair(0, 65535);
    const std::array<std::uint8_t, CsvLineBuilder::kMaxHexBytes> bytes = {0x00, 0x0A, 0xFF, 0x10, 1, 2, 3, 4};
    // One byte holds no blank and stays bare; the full array below is joined by blanks and so gets
    // quotes.
    line.HexBytes(bytes.data(), 1);
    line.HexBytes(bytes.data(), bytes.size());
    // Four is the least number of digits, not a limit: 0 is padded to 0000, while kMax64 below
    // keeps all sixteen.
    line.TaggedHex("'", 0);
    line.TaggedHex("U1:", kMax64);
    EXPECT_EQ(line.Line(), "4294967295,\"0 65535\",00,\"00 0a ff 10 01 02 03 04\",'0000,U1:FFFFFFFFFFFFFFFF");
}

TEST(CsvLineBuilder, QuotesTextsAndTagsAndKeepsAnEmptyFirstField)
{
    CsvLineBuilder line;
    line.Start();
    // An empty first field adds no characters, yet the next field still needs its comma. A builder
    // that took an empty line to mean "no field so far" would lose it.
    line.Text("");
    line.Text("a\"b");
    line.Character(0);
    line.Character(' ');
    line.TaggedHex("U 1:", 0x12345);
    // The NUL is added as a char because a plain literal would end there when turned into a
    // string.
    EXPECT_EQ(line.Line(), std::string(",\"a\"\"b\",") + '\0' + ",\" \",\"U 1:12345\"");
}

TEST(CsvLineBuilder, GrowsForLongFieldsAndStartsAfreshEachLine)
{
    CsvLineBuilder line;
    line.Start();
    const std::string quotes(1000, '"');
    line.Text(quotes);
    // Quotes in the tag are doubled too, and the number stands inside the closing quote: 1000
    // quotes and the value 1 give 2000 quotes and 0001.
    line.TaggedHex(quotes, 1);
    EXPECT_EQ(line.Line(), '"' + std::string(2000, '"') + "\",\"" + std::string(2000, '"') + "0001\"");
    line.Start();
    line.Text("U2");
    EXPECT_EQ(line.Line(), "U2");
}

} // namespace
