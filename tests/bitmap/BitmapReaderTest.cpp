/*
 * Checks what a symbol reads out of its record bytes: the length consumed, texts, orientation,
 * lead byte and pin list, and that a record cut short raises an error. The cases mostly fill a
 * BitmapFields, let the record builder turn it into bytes and hand those to ReadBitmap. The layout
 * they rely on is a 64-byte fixed part, unit descriptors of 8 bytes, 16-byte pins and a picture
 * area, with descriptors and area each rounded up to whole 16-byte blocks.
 */
#include "BitmapFixtures.h"
#include <gtest/gtest.h>

using namespace bitmaptest;
using support::BitmapFields;
using support::Bytes;
using support::PinFields;
using support::UnitFields;

namespace {

constexpr std::uint8_t kJunctionType = 0x20;

struct LengthCase {
    const char* name;
    std::size_t unitCount;
    std::size_t pinCount;
    std::uint16_t bytesPerRow, rows;
    std::size_t expectedLength;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << "bitmap length " << c.name; }

class RecordLength : public ::testing::TestWithParam<LengthCase> {};

// A reader that went too far would raise no error here, because the junction record supplies more
// bytes; the offset check reveals it. Checking the built size first tells a wrong record from a
// wrong reader.
TEST_P(RecordLength, ReaderConsumesTheWholeRecordAndTheNextOneFollows)
{
    const LengthCase& c = GetParam();
    BitmapFields fields;
    fields.units.assign(c.unitCount, UnitFields{0, 3, 2});
    fields.pins.assign(c.pinCount, PinFields{});
    fields.bytesPerRow = c.bytesPerRow;
    fields.rows = c.rows;
    const Bytes record = support::BitmapRecord(fields);
    ASSERT_EQ(record.size(), c.expectedLength);
    const Bytes file = support::Concat({record, support::JunctionRecord(5, 6)});

    std::size_t consumed = 0;
    ReadBitmap(file, &consumed);
    EXPECT_EQ(consumed, c.expectedLength);
    EXPECT_EQ(file[consumed], kJunctionType);
}

// Areas round up: 3 x 11 = 33 bytes take three blocks (48) and 300 x 7 = 2100 take 132 blocks
// (2112), while 2 x 16 = 32 fill two exactly and get no extra one.
INSTANTIATE_TEST_SUITE_P(
    UnitsPinsAndPictureArea, RecordLength,
    ::testing::Values(
        // 64 + 32 (three descriptors in two blocks) + 32 (two pins) + 32 (22 bytes of picture)
        LengthCase{"ThreeUnitsTwoPins", 3, 2, 2, 11, 160},
        LengthCase{"AreaOfExactlyTwoBlocks", 1, 0, 2, 16, 64 + 16 + 32},
        LengthCase{"AreaOneByteOverTwoBlocks", 1, 0, 3, 11, 64 + 16 + 48},
        LengthCase{"TwoUnitsShareOneBlock", 2, 0, 1, 1, 64 + 16 + 16},
        LengthCase{"NoPictureArea", 1, 1, 0, 0, 64 + 16 + 16},
        LengthCase{"AreaOfManyBlocks", 1, 0, 300, 7, 64 + 16 + 2112}),
    [](const auto& info) { return std::string(info.param.name); });

struct DesignationCase {
    const char* name;
    std::string designation;
    std::size_t unitCount;
    std::uint8_t currentUnit;
    std::string expected;
};

void PrintTo(const DesignationCase& c, std::ostream* os) { *os << "designation " << c.name; }

class Designation : public ::testing::TestWithParam<DesignationCase> {};

// The letter is 'A' plus CurrentUnit less one, so unit 3 of 4 gives "IC12:C". The unit count
// decides whether it is added, not the designation: an empty one in a part of two units still
// reads ":A".
TEST_P(Designation, CarriesTheUnitLetterOnlyForPartsOfSeveralUnits)
{
    const DesignationCase& c = GetParam();
    BitmapFields fields;
    fields.designation = c.designation;
    fields.units.assign(c.unitCount, UnitFields{0, 3, 2});
    fields.currentUnit = c.currentUnit;
    EXPECT_EQ(ReadBitmap(support::BitmapRecord(fields))->DesignationText(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Units, Designation,
                         ::testing::Values(DesignationCase{"OneUnit", "U3", 1, 1, "U3"},
                                           DesignationCase{"SecondOfTwo", "U3", 2, 2, "U3:B"},
                                           DesignationCase{"EmptyOneUnit", "", 1, 1, ""},
                                           DesignationCase{"EmptyFirstOfTwo", "", 2, 1, ":A"},
                                           DesignationCase{"ThirdOfFour", "IC12", 4, 3, "IC12:C"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BitmapReader, ValueAndPackageComeFromTheirOwnFields)
{
    BitmapFields fields;
    fields.value = "74HC00";
    fields.package = "DIP14";
    Bytes record = support::BitmapRecord(fields);
    ASSERT_EQ(record[17], 6);
    ASSERT_EQ(record[53], 5);
    const auto bitmap = ReadBitmap(record);
    EXPECT_EQ(bitmap->ValueText(), "74HC00");
    EXPECT_EQ(bitmap->PackageText(), "DIP14");
}

TEST(BitmapReader, TextsEndAtAZeroByteAndKeepWindows1252Bytes)
{
    BitmapFields fields;
    // The explicit length 3 is needed, since building the string from the literal alone would stop
    // at the zero byte and the case would test nothing.
    fields.value = std::string("A\0B", 3);
    // The literal is split because a hex escape takes in every hex digit after it, and F is one.
    fields.package = "\xB5" "F"; // micro sign in Windows-1252
    const auto bitmap = ReadBitmap(support::BitmapRecord(fields));
    EXPECT_EQ(bitmap->ValueText(), "A");
    EXPECT_EQ(bitmap->PackageText(), "\xB5" "F");
}

// The angle is in quarter turns, from bits 0 and 1; bit 2 mirrors. 0x07 is 3 plus a mirror, giving
// angle 3 with hFlip, while 0x06, 2 plus a mirror, is reported as angle 0 with vFlip.
struct OrientationCase {
    std::uint8_t orientation;
    int angle;
    bool hFlip, vFlip;
};

void PrintTo(const OrientationCase& c, std::ostream* os)
{
    *os << "orientation byte 0x" << std::hex << std::uppercase << int(c.orientation) << std::dec << std::nouppercase;
}

class EffectiveOrientation : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(EffectiveOrientation, FollowsTheOrientationByte)
{
    const OrientationCase& c = GetParam();
    BitmapFields fields;
    fields.orientation = c.orientation;
    const auto bitmap = ReadBitmap(support::BitmapRecord(fields));
    EXPECT_EQ(bitmap->Angle(), c.angle);
    EXPECT_EQ(bitmap->IsHFlipped(), c.hFlip);
    EXPECT_EQ(bitmap->IsVFlipped(), c.vFlip);
}

INSTANTIATE_TEST_SUITE_P(Bytes, EffectiveOrientation,
                         ::testing::Values(OrientationCase{0x00, 0, false, false}, OrientationCase{0x04, 0, true, false},
                                           OrientationCase{0x02, 2, false, false},
                                           // a half turn mirrored left-right is an up-down mirror
                                           OrientationCase{0x06, 0, false, true}, OrientationCase{0x05, 1, true, false},
                                           OrientationCase{0x07, 3, true, false},
                                           // bits 3 to 7 are not interpreted
                                           OrientationCase{0xF9, 1, false, false}));

TEST(BitmapReader, LeadByteIsTheFirstByteOfTheShownUnitsPicture)
{
    BitmapFields fields;
    // Unit 1's picture (11 x 11: 1 + 22 bytes) fills blocks 1 and 2; unit 2's starts at block 3.
    fields.units = {UnitFields{1, 1, 1}, UnitFields{3, 1, 1}};
    fields.currentUnit = 2;
    const Bytes first = support::PictureBytes(11, 11, {}, 0x11);
    const Bytes second = support::PictureBytes(11, 11, {}, 0x22);
    // The first picture is 1 + 11 x 2 = 23 bytes, so 9 zero bytes of padding bring the second to
    // byte 32, where block 3 begins. The different lead bytes show which picture was read.
    fields.pictureArea = support::Concat({first, Bytes(32 - first.size(), 0), second});
    EXPECT_EQ(ReadBitmap(support::BitmapRecord(fields))->LeadByte(), 0x22);
    fields.currentUnit = 1;
    EXPECT_EQ(ReadBitmap(support::BitmapRecord(fields))->LeadByte(), 0x11);
}

TEST(BitmapReader, UnitWithoutPictureHasLeadByteZero)
{
    BitmapFields fields;
    fields.units = {UnitFields{0, 3, 2}};
    fields.bytesPerRow = 16;
    fields.rows = 1;
    // Block 0 stands for no picture. The area is filled with 0x5A so that a lead byte wrongly
    // taken from it would not be zero.
    fields.pictureArea = Bytes(16, 0x5A);
    EXPECT_EQ(ReadBitmap(support::BitmapRecord(fields))->LeadByte(), 0);
}

TEST(BitmapReader, ListsPinsInPinOrderWithTheirSpacing)
{
    BitmapFields fields;
    fields.pins = {
        PinFields{1, 0x00, "1", "CLK", 0, 3},
        PinFields{1, 0x50, "", "", 3, 12},
        PinFields{2, 0x21, "14", "\xD2/W", 2, 1}, // I/O with a bubble, name stored with bit 7 set on R
    };
    // The entry already in the list must survive, since ListPins appends to what it is given.
    std::vector<std::string> list{"kept"};
    ReadBitmap(support::BitmapRecord(fields))->ListPins(list);
    // Each line is side letter and position, number, quoted name and type, with fixed gaps of
    // three, four and nine spaces, so an empty number leaves two gaps side by side instead of
    // being padded to a column.
    const std::vector<std::string> expected = {
        "kept",
        "L3" "   " "1" "    " "'CLK'" "         " "IN",
        "T12" "   " "" "    " "''" "         " "Pwr",
        "R1" "   " "14" "    " "'\xD2/W'" "         " "I/O",
    };
    EXPECT_EQ(list, expected);
}

TEST(BitmapReader, IsKindOnlyForTheExactClassName)
{
    const auto bitmap = ReadBitmap(support::BitmapRecord(BitmapFields{}));
    EXPECT_TRUE(bitmap->IsKind("Bitmap"));
    EXPECT_FALSE(bitmap->IsKind("bitmap"));
    EXPECT_FALSE(bitmap->IsKind("Bitmap "));
    EXPECT_FALSE(bitmap->IsKind("Header"));
}

TEST(BitmapReader, TwoReadersOfOneBufferAgreeAndLeaveItUntouched)
{
    BitmapFields fields;
    fields.orientation = 0x05;
    fields.units = {UnitFields{1, 3, 2}, UnitFields{0, 2, 2}};
    fields.pictureArea = support::PictureBytes(31, 21, {"#..#", ".##", "", "#"}, 7);
    fields.pins = {PinFields{1, 0x03, "1", "A", 0, 1}, PinFields{2, 0x10, "2", "B", 1, 2}};
    const Bytes file = support::BitmapRecord(fields);
    const Bytes before = file;

    const auto first = ReadBitmap(file);
    const auto second = ReadBitmap(file);
    EXPECT_EQ(file, before);
    EXPECT_EQ(first->DesignationText(), second->DesignationText());
    // The check against the known 7 keeps two readers that are wrong in the same way from passing.
    EXPECT_EQ(first->LeadByte(), 7);
    EXPECT_EQ(first->LeadByte(), second->LeadByte());
    EXPECT_EQ(first->Image(), second->Image());
    core::Rect a, b;
    first->Extent(a);
    second->Extent(b);
    EXPECT_EQ(a, b);
    std::vector<std::string> pinsA, pinsB;
    first->ListPins(pinsA);
    second->ListPins(pinsB);
    EXPECT_EQ(pinsA, pinsB);
}

TEST(BitmapReader, RecordCutShortAnywhereIsReportedNotReadPast)
{
    BitmapFields fields;
    fields.units = {UnitFields{1, 3, 2}, UnitFields{1, 3, 2}, UnitFields{1, 3, 2}};
    fields.pins = {PinFields{}, PinFields{}};
    fields.pictureArea = support::PictureBytes(31, 21, {"#"});
    // Three descriptors take 32 bytes and two pins 32 more, so the parts after the fixed one begin
    // at 64, 96 and 128. Cuts at 64 and 128 remove the next part completely, and the last cut
    // drops a single byte from the final block.
    const Bytes record = support::BitmapRecord(fields);
    // Cut inside the fixed part, the descriptors, the pins and the picture area.
    for (const std::size_t length : {std::size_t{0}, std::size_t{40}, std::size_t{64}, std::size_t{90},
                                     std::size_t{100}, std::size_t{128}, record.size() - 1}) {
        const Bytes cut(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(ReadBitmap(cut), core::TruncatedRecord) << "cut at " << length;
    }
}

} // namespace
