// A pin's number and name read in place for drawing must agree with the copies the rest of the
// suite reads, whatever the length byte says.
#include "records/BitmapPin.h"
#include <gtest/gtest.h>

namespace {

namespace bl = records::bitmap_layout;

struct FieldCase {
    const char* name;
    std::vector<std::uint8_t> bytes; // from the field's length byte on, past the field's end when longer
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << "text field " << c.name; }

records::BitmapPin PinWith(std::size_t offset, const std::vector<std::uint8_t>& bytes)
{
    std::array<std::uint8_t, bl::kPinBlockSize> block{};
    std::copy(bytes.begin(), bytes.end(), block.begin() + static_cast<std::ptrdiff_t>(offset));
    return records::BitmapPin(block);
}

void ExpectAgreement(const std::optional<std::string_view>& inPlace, const core::Asciil& copied)
{
    ASSERT_EQ(inPlace.has_value(), !copied.IsEmpty());
    if (inPlace) {
        EXPECT_EQ(*inPlace, copied.ToText());
    }
}

class PinTextInPlace : public ::testing::TestWithParam<FieldCase> {};

TEST_P(PinTextInPlace, AgreesWithTheCopy)
{
    const records::BitmapPin number = PinWith(bl::kPinNumber, GetParam().bytes);
    ExpectAgreement(number.NumberChars(), number.Number());
    const records::BitmapPin name = PinWith(bl::kPinName, GetParam().bytes);
    ExpectAgreement(name.NameChars(), name.Name());
}

INSTANTIATE_TEST_SUITE_P(Fields, PinTextInPlace,
                         ::testing::Values(FieldCase{"LengthZeroWithCharacters", {0, 'A', 'B'}},
                                           FieldCase{"Short", {2, '1', '2'}},
                                           FieldCase{"CharactersPastTheLength", {1, 'A', 'B'}},
                                           FieldCase{"ZeroByteInside", {3, 'A', 0, 'B'}},
                                           FieldCase{"LengthPastTheField", {200, 'W', 'X', 'Y', 'Z', 'Q', 'R', 'S'}},
                                           FieldCase{"LengthZeroOnly", {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
