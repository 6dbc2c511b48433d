// Records that break the format's limits are read by clamping every field into its range,
// without reading outside the record.
#include "BitmapFixtures.h"
#include <gtest/gtest.h>

using namespace bitmaptest;
using support::BitmapFields;
using support::Bytes;
using support::PinFields;
using support::UnitFields;

namespace {

core::Rect ExtentOf(const records::Bitmap& bitmap)
{
    core::Rect rect;
    bitmap.Extent(rect);
    return rect;
}

// The units differ in size, 3 x 2 against 5 x 1 grid steps, so Extent alone tells which one is
// shown. CurrentUnit counts from 1.
BitmapFields TwoUnits(std::uint8_t currentUnit)
{
    BitmapFields fields;
    fields.units = {UnitFields{0, 3, 2}, UnitFields{0, 5, 1}};
    fields.currentUnit = currentUnit;
    return fields;
}

TEST(BitmapLimits, CurrentUnitZeroShowsTheFirstUnit)
{
    const auto bitmap = ReadBitmap(support::BitmapRecord(TwoUnits(0)));
    EXPECT_EQ(bitmap->DesignationText(), "U1:A");
    EXPECT_EQ(ExtentOf(*bitmap), (core::Rect{100, 100, 131, 121}));
}

TEST(BitmapLimits, CurrentUnitAboveUnitCountShowsTheLastUnit)
{
    const auto bitmap = ReadBitmap(support::BitmapRecord(TwoUnits(9)));
    EXPECT_EQ(bitmap->DesignationText(), "U1:B");
    // Unit 2 covers 5 x 10 + 1 = 51 by 1 x 10 + 1 = 11 pixels; right and bottom of the Rect are
    // one past the last pixel.
    EXPECT_EQ(ExtentOf(*bitmap), (core::Rect{100, 100, 151, 111}));
}

TEST(BitmapLimits, PinNumbersFollowTheClampedUnit)
{
    // Pins of unit 1 (Left) and unit 2 (Right); with CurrentUnit 9 only unit 2's is numbered.
    BitmapFields fields = TwoUnits(9);
    fields.pins = {PinFields{1, 0, "1", "", 0, 0}, PinFields{2, 0, "2", "", 2, 0}};
    const auto bitmap = ReadBitmap(support::BitmapRecord(fields));
    FakeBitmapSettings settings;
    settings.pinNumFont.colour = tk::clRed;
    SettingsInstalled installed(&settings);
    tk::Canvas canvas(300, 200);
    bitmap->Draw(canvas);
    int leftOfBody = 0, rightOfBody = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) == tk::clRed)
                ++(x < 100 ? leftOfBody : rightOfBody);
    EXPECT_EQ(leftOfBody, 0);
    EXPECT_GT(rightOfBody, 0);
}

TEST(BitmapLimits, RecordWithoutDescriptorsShowsAOnePixelBodyOutline)
{
    BitmapFields fields;
    fields.units.clear();
    fields.bytesPerRow = 1;
    fields.rows = 1;
    fields.pins = {PinFields{}};
    const Bytes record = support::BitmapRecord(fields);
    // Byte 44 is the unit count. With no units there is no descriptor block, so the length is the
    // 64 fixed bytes, one 16-byte pin and the 1-byte area rounded up to 16.
    ASSERT_EQ(record[44], 0);
    std::size_t consumed = 0;
    const auto bitmap = ReadBitmap(record, &consumed);
    EXPECT_EQ(consumed, 64u + 16u + 16u);
    EXPECT_EQ(bitmap->DesignationText(), "U1");
    // A size of 0 x 0 steps still gives 0 x 10 + 1 = 1 pixel each way, and the image's margin puts
    // that pixel at (40, 40).
    EXPECT_EQ(ExtentOf(*bitmap), (core::Rect{100, 100, 101, 101}));
    EXPECT_TRUE(bitmap->Image().IsInk(40, 40));
}

TEST(BitmapLimits, PictureWhollyOutsideTheAreaIsBackground)
{
    BitmapFields fields;
    fields.units = {UnitFields{5, 3, 2}};
    fields.bytesPerRow = 16;
    fields.rows = 2;
    // Block numbers start at 1, so block 5 begins at byte (5 - 1) x 16 = 64, beyond the 32 bytes
    // here. Filling the area with 0xFF makes any byte read from it show as ink or as a non-zero
    // lead byte.
    fields.pictureArea = Bytes(32, 0xFF);
    std::size_t consumed = 0;
    const auto bitmap = ReadBitmap(support::BitmapRecord(fields), &consumed);
    EXPECT_EQ(consumed, 64u + 16u + 32u);
    EXPECT_TRUE(InkPixels(bitmap->Image()).empty());
    EXPECT_EQ(bitmap->LeadByte(), 0);
}

TEST(BitmapLimits, PictureRunningPastTheAreaKeepsOnlyTheBytesInside)
{
    // A 31 x 21 picture needs 1 + 21 x 4 bytes; the area holds 32: the lead byte, rows 0 to 6
    // and three bytes of row 7.
    BitmapFields fields;
    fields.units = {UnitFields{1, 3, 2}};
    fields.bytesPerRow = 16;
    fields.rows = 2;
    fields.pictureArea = Bytes(32, 0xFF);
    const auto bitmap = ReadBitmap(support::BitmapRecord(fields));
    EXPECT_EQ(bitmap->LeadByte(), 0xFF);
    const records::SymbolImage& image = bitmap->Image();
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 31; ++x) {
            // Row 7 starts at byte 1 + 7 x 4 = 29, so bytes 29 to 31 supply its first 3 x 8 = 24
            // pixels.
            const bool inside = y < 7 || (y == 7 && x < 24);
            EXPECT_EQ(image.IsInk(40 + x, 40 + y), inside) << x << "," << y;
        }
}

TEST(BitmapLimits, AreaTooLargeForTheBufferIsATruncatedRecord)
{
    BitmapFields fields;
    fields.units = {UnitFields{1, 3, 2}};
    fields.bytesPerRow = 0;
    fields.rows = 0;
    Bytes record = support::BitmapRecord(fields);
    // The record is built with no area and its two sizes are patched afterwards, so the bytes they
    // promise are not there. 65535 x 65535 = 4294836225 is more than a signed 32-bit integer
    // holds, so a product kept in one would overflow before the length check.
    core::WriteU16(record.data() + 28, 0xFFFF);
    core::WriteU16(record.data() + 30, 0xFFFF);
    EXPECT_THROW(ReadBitmap(record), core::TruncatedRecord);
}

TEST(BitmapLimits, OverlongLengthBytesAreCutToTheirField)
{
    BitmapFields fields;
    fields.designation = "ABCDEFGHIJ";
    fields.value = "0123456789";
    fields.package = "PACKAGE-XY";
    fields.pins = {PinFields{1, 0, "1234", "NAME56", 0, 1}};
    Bytes record = support::BitmapRecord(fields);
    // Each text fills its field to the last byte, so the cut leaves it complete and one byte too
    // many would show. 11 is just one over the ten characters of the value; 200 and 255 would be
    // negative if read as signed bytes.
    record[1] = 200;
    record[17] = 11;
    record[53] = 255;
    // The pin follows the 64 fixed bytes and one descriptor block of 16; offsets 2 and 7 in it are
    // the length bytes of its number and name.
    record[64 + 16 + 2] = 9;
    record[64 + 16 + 7] = 100;
    const auto bitmap = ReadBitmap(record);
    EXPECT_EQ(bitmap->DesignationText(), "ABCDEFGHIJ");
    EXPECT_EQ(bitmap->ValueText(), "0123456789");
    EXPECT_EQ(bitmap->PackageText(), "PACKAGE-XY");
    std::vector<std::string> pins;
    bitmap->ListPins(pins);
    EXPECT_EQ(pins, std::vector<std::string>{"L1   1234    'NAME56'         IN"});
}

TEST(BitmapLimits, SideAboveThreeIsTop)
{
    BitmapFields top = EmptyBody(), broken = EmptyBody();
    top.pins = {PinFields{1, 0, "1", "", 3, 1}};
    broken.pins = {PinFields{1, 0, "1", "", 7, 1}};
    const auto expected = ReadBitmap(support::BitmapRecord(top));
    const auto clamped = ReadBitmap(support::BitmapRecord(broken));
    EXPECT_EQ(clamped->Image(), expected->Image());
    std::vector<std::string> pins;
    clamped->ListPins(pins);
    EXPECT_EQ(pins, std::vector<std::string>{"T1   1    ''         IN"});
}

TEST(BitmapLimits, TypeCodesAboveSixArePassive)
{
    BitmapFields fields;
    // The type is the upper four bits of the flags byte: 0x70 gives 7, the first code above six,
    // and 0xF0 gives 15, the highest possible.
    fields.pins = {PinFields{1, 0x70, "", "", 0, 1}, PinFields{1, 0xF0, "", "", 0, 1}};
    std::vector<std::string> pins;
    ReadBitmap(support::BitmapRecord(fields))->ListPins(pins);
    EXPECT_EQ(pins, (std::vector<std::string>{"L1       ''         Passive", "L1       ''         Passive"}));
}

} // namespace
