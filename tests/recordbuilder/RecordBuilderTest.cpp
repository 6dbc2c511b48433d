/*
 * Pins down the bytes that the record builders produce, so that tests which feed these records to
 * readers rest on a known layout. Each test builds a record and compares single bytes, 16-bit
 * words or length-prefixed strings at fixed offsets. Record sizes here are multiples of 16, and
 * the expected sizes are worked out from the fixed part plus the blocks that follow it.
 */
#include "core/Bytes.h"
#include "recordbuilder/RecordBuilder.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using support::Bytes;

// Reads a string stored as a length byte at offset followed by its characters. For "U12" at offset
// 1, byte 1 is 3 and the text is bytes 2 to 4. The record must hold all the bytes that the length
// byte announces.
std::string TextAt(const Bytes& record, std::size_t offset)
{
    return std::string(record.begin() + static_cast<std::ptrdiff_t>(offset + 1),
                       record.begin() + static_cast<std::ptrdiff_t>(offset + 1 + record[offset]));
}

TEST(RecordBuilder, SixteenByteRecordsPutTheirFieldsInPlace)
{
    EXPECT_EQ(support::HeaderRecord(-1), (Bytes{0x00, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Words are stored low byte first: 0x0102 becomes 02 01. Every byte differs, so swapped fields
    // or bytes would show.
    EXPECT_EQ(support::LineRecord(0x0102, 0x0304, 0x0506, 0x0708, 5),
              (Bytes{0x10, 0x02, 0x01, 0x04, 0x03, 0x06, 0x05, 0x08, 0x07, 5, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(support::Mod0x60Record(300, 2, 9), (Bytes{0x60, 0x2C, 0x01, 2, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(support::JunctionRecord(1, 2)[0], 0x20);
    EXPECT_EQ(support::Record0x40(), Bytes({0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(RecordBuilder, AnnotateSkipsTheSecondBlocksFirstByte)
{
    // Seven of the ten characters fill bytes 9 to 15, byte 16 takes the given 0x99, and the last
    // three go to bytes 17 to 19. Without an explicit length, byte 8 holds the text's own length.
    const Bytes record = support::AnnotateRecord(10, 20, 3, "ABCDEFGHIJ", std::nullopt, 0x99);
    ASSERT_EQ(record.size(), 32u);
    EXPECT_EQ(record[5], 3);
    EXPECT_EQ(record[8], 10);
    EXPECT_EQ(std::string(record.begin() + 9, record.begin() + 16), "ABCDEFG");
    EXPECT_EQ(record[16], 0x99);
    EXPECT_EQ(std::string(record.begin() + 17, record.begin() + 20), "HIJ");
    // An explicit length is written as given, even when it does not match the text; readers can so
    // be tested with wrong lengths.
    EXPECT_EQ(support::AnnotateRecord(0, 0, 0, "x", 200)[8], 200);
    // The record has room for 7 + 15 = 22 characters, so 23 are refused.
    EXPECT_THROW(support::AnnotateRecord(0, 0, 0, std::string(23, 'x')), std::invalid_argument);
}

TEST(RecordBuilder, DocBoxCountsItsTextBlocks)
{
    // Seventeen characters need two text blocks: 16 + 2 x 16 = 48 bytes. The last character opens
    // the second one at offset 32, and zeros follow it.
    const Bytes record = support::DocBoxRecord(1, 2, 3, 4, std::string(17, 'T'));
    EXPECT_EQ(record.size(), 48u);
    EXPECT_EQ(record[12], 2);
    EXPECT_EQ(record[32], 'T');
    EXPECT_EQ(record[33], 0);
    EXPECT_EQ(support::DocBoxRecord(1, 2, 3, 4, "", 4).size(), 16u);
}

TEST(RecordBuilder, BitmapLengthFollowsItsCounts)
{
    support::BitmapFields fields;
    fields.units = {{1, 3, 2}, {1, 3, 2}, {0, 1, 1}};
    fields.pins = {{1, 0, "1", "A", 0, 1}, {2, 0x12, "2", "Y", 2, 1}};
    fields.bytesPerRow = 2;
    fields.rows = 11;
    const Bytes record = support::BitmapRecord(fields);
    // 64 fixed bytes, two blocks for three unit descriptors, one block for each of two pins, and 2
    // x 11 = 22 picture bytes rounded up to 32: 64 + 32 + 32 + 32 = 160.
    EXPECT_EQ(record.size(), 160u);
    EXPECT_EQ(record[44], 3);
    EXPECT_EQ(record[49], 2);
    EXPECT_EQ(core::ReadU16(&record[28]), 2);
    EXPECT_EQ(core::ReadU16(&record[30]), 11);
    // descriptors 0 and 1 share the first block, descriptor 2 opens the second
    EXPECT_EQ((Bytes(record.begin() + 64, record.begin() + 72)), (Bytes{1, 0, 3, 2, 1, 0, 3, 2}));
    EXPECT_EQ((Bytes(record.begin() + 80, record.begin() + 84)), (Bytes{0, 0, 1, 1}));
    // Skips the fixed part, both descriptor blocks and the first pin, which gives offset 112.
    const std::size_t pin2 = 64 + 32 + 16;
    EXPECT_EQ(record[pin2], 2);
    EXPECT_EQ(record[pin2 + 1], 0x12);
    EXPECT_EQ(TextAt(record, pin2 + 2), "2");
    EXPECT_EQ(TextAt(record, pin2 + 7), "Y");
    EXPECT_EQ(record[pin2 + 14], 2);
    EXPECT_EQ(record[pin2 + 15], 1);
}

TEST(RecordBuilder, BitmapFixedPartByOffset)
{
    support::BitmapFields fields;
    fields.designation = "U12";
    fields.value = "74HC00";
    fields.package = "DIP14-LONGNAME";
    fields.posX = 0x1234;
    fields.orientation = 0x05;
    fields.desigX = 0x0A0B;
    fields.valueY = 0x0C0D;
    const Bytes record = support::BitmapRecord(fields);
    EXPECT_EQ(record[0], 0x70);
    EXPECT_EQ(TextAt(record, 1), "U12");
    EXPECT_EQ(core::ReadU16(&record[12]), 0x1234);
    EXPECT_EQ(record[16], 'A');
    EXPECT_EQ(TextAt(record, 17), "74HC00");
    EXPECT_EQ(record[32], 'B');
    EXPECT_EQ(record[33], 0x05);
    EXPECT_EQ(core::ReadU16(&record[35]), 0x0A0B);
    EXPECT_EQ(core::ReadU16(&record[41]), 0x0C0D);
    EXPECT_EQ((Bytes(record.begin() + 43, record.begin() + 53)), (Bytes{1, 1, 3, 2, 3, 'C', 0, 2, 2, 0}));
    EXPECT_EQ(TextAt(record, 53), "DIP14-LONG");
    // default area: one 31 x 21 picture, 4 bytes a row: 84 bytes in 96
    EXPECT_EQ(record.size(), 64u + 16u + 96u);
}

TEST(RecordBuilder, PictureRowsAreMostSignificantBitFirst)
{
    // Eleven pixels take two bytes a row. Column 0 is 0x80 of the first byte and column 10 is 0x20
    // of the second. The short second row is filled up with blank pixels, and 0x5A stands ahead of
    // the rows.
    const Bytes picture = support::PictureBytes(11, 2, {"#.........#", ".#"}, 0x5A);
    EXPECT_EQ(picture, (Bytes{0x5A, 0x80, 0x20, 0x40, 0x00}));
}

TEST(RecordBuilder, LargerAreaDeclaresItsOwnBlocks)
{
    support::BitmapFields fields;
    fields.units = {{1, 1, 1}, {2, 1, 1}};
    fields.pictureArea = support::PictureArea({support::PictureBytes(11, 11, {}), support::PictureBytes(11, 11, {"#"})});
    const Bytes record = support::BitmapRecord(fields);
    // each 11 x 11 picture is 1 + 2 x 11 = 23 bytes, two blocks: picture 2 starts at block 3
    EXPECT_EQ(core::ReadU16(&record[28]) * core::ReadU16(&record[30]), 64);
    EXPECT_EQ(record.size(), 64u + 16u + 64u);
    // The second picture starts 32 bytes into the area; the added 1 steps over its leading byte to
    // its first row.
    EXPECT_EQ(record[64 + 16 + 32 + 1], 0x80);

    // One row of one byte declares less than the 64 bytes of pictures still set in fields, so the
    // builder throws.
    fields.bytesPerRow = 1;
    fields.rows = 1;
    EXPECT_THROW(support::BitmapRecord(fields), std::invalid_argument);
}

} // namespace
