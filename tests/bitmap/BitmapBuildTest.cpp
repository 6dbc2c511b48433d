/*
 * Tests how records::Bitmap turns a picture file into a symbol record and how that record reads
 * back. The fixture saves a generated picture to a temporary folder and builds a Bitmap from it;
 * the tests then check the written bytes, the extent or the image. They take the record apart by
 * offset: a 64-byte fixed part, a 16-byte descriptor, the lead byte at 80 and the pixel rows from
 * 81, with zero padding at the end. Refused pictures and a refused write are covered as well.
 */
#include "BitmapFixtures.h"
#include "tests/support/TestPicture.h"
#include "toolkit/Errors.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace bitmaptest;
using support::Bytes;

namespace {

using testsupport::Picture;

// Black pixels at the given points of a picture.
std::vector<testsupport::PicturePixel> BlackAt(const std::vector<QPoint>& points)
{
    std::vector<testsupport::PicturePixel> pixels;
    for (const QPoint& p : points)
        pixels.emplace_back(p, qRgb(0, 0, 0));
    return pixels;
}

class BuildFromPicture : public ::testing::Test {
protected:
    // The suffix of the name selects the file format. The checks in these helpers are EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    QString Save(const QImage& picture, const char* name = "symbol.bmp")
    {
        const QString path = mDir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(picture.save(path));
        return path;
    }
    std::unique_ptr<records::Bitmap> Build(const QImage& picture, const char* name = "symbol.bmp")
    {
        auto bitmap = records::Bitmap::BuildFromPicture(Save(picture, name));
        EXPECT_NE(bitmap, nullptr);
        return bitmap;
    }
    static Bytes Written(const records::Bitmap& bitmap)
    {
        Bytes stream;
        bitmap.WriteTo(stream);
        return stream;
    }

    QTemporaryDir mDir;
};

// Body sides are 10 x units + 1, and a picture of another size grows to the next such side: 31
// stays 31 at 3 units, 32 becomes 41 at 4, and a single pixel is 0 units.
struct SizeCase {
    const char* name;
    int pictureWidth, pictureHeight;
    int widthUnits, heightUnits, bodyWidth, bodyHeight;
    std::uint16_t bytesPerRow, rows;
    std::size_t recordLength;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << "built size " << c.name; }

class BuiltSize : public BuildFromPicture, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BuiltSize, FixesTheBodyTheFieldsAndTheRecordLength)
{
    const SizeCase& c = GetParam();
    const auto bitmap = Build(Picture(c.pictureWidth, c.pictureHeight));
    const Bytes record = Written(*bitmap);
    // ASSERT, since the reads below index far into the record and a short one must end the test
    // first.
    ASSERT_EQ(record.size(), c.recordLength);
    EXPECT_EQ(core::ReadU16(&record[28]), c.bytesPerRow);
    EXPECT_EQ(core::ReadU16(&record[30]), c.rows);
    EXPECT_EQ(record[45], c.widthUnits);
    EXPECT_EQ(record[46], c.heightUnits);
    const Bytes descriptor(record.begin() + 64, record.begin() + 80);
    Bytes expectedDescriptor(16, 0);
    expectedDescriptor[0] = 1;
    expectedDescriptor[2] = static_cast<std::uint8_t>(c.widthUnits);
    expectedDescriptor[3] = static_cast<std::uint8_t>(c.heightUnits);
    EXPECT_EQ(descriptor, expectedDescriptor);

    core::Rect extent;
    bitmap->Extent(extent);
    EXPECT_EQ(extent, (core::Rect{100, 100, 100 + c.bodyWidth, 100 + c.bodyHeight}));
    // The designation stands 20 pixels right of the body, level with its top; the value 20 lower.
    EXPECT_EQ(core::ReadU16(&record[35]), 100 + c.bodyWidth + 20);
    EXPECT_EQ(core::ReadU16(&record[37]), 100);
    EXPECT_EQ(core::ReadU16(&record[39]), 100 + c.bodyWidth + 20);
    EXPECT_EQ(core::ReadU16(&record[41]), 120);
}

// The last two cases show the extra row in the length: 251 x 21 needs 1 + 32 x 21 = 673 bytes,
// which would pad to 688, but the declared 22 rows take 704.
INSTANTIATE_TEST_SUITE_P(
    Pictures, BuiltSize,
    ::testing::Values(
        // 1 + 21 x 4 = 85 bytes of picture data, padded to 96.
        SizeCase{"Exact31x21", 31, 21, 3, 2, 31, 21, 4, 21, 64 + 16 + 96},
        // grows by 9 white columns and rows: 1 + 31 x 6 = 187 bytes, padded to 192
        SizeCase{"Grown32x22", 32, 22, 4, 3, 41, 31, 6, 31, 64 + 16 + 192},
        SizeCase{"OnePixel", 1, 1, 0, 0, 1, 1, 1, 1, 64 + 16 + 16},
        // BytesPerRow 16, 32 and 48: the rows fill whole blocks, so one more row is declared
        // and the area covers the lead byte too.
        SizeCase{"Width12UnitsOneRow", 121, 1, 12, 0, 121, 1, 16, 2, 64 + 16 + 32},
        SizeCase{"Width25Units", 251, 21, 25, 2, 251, 21, 32, 22, 64 + 16 + 32 * 22},
        SizeCase{"Width38Units", 372, 11, 38, 1, 381, 11, 48, 12, 64 + 16 + 48 * 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildFromPicture, FixedPartHoldsTheBuiltTextsAndSettings)
{
    const Bytes record = Written(*Build(Picture(31, 21)));
    const Bytes fixed(record.begin(), record.begin() + 64);
    // Texts carry their length in front, and 16-bit numbers have the low byte first: 151, 0 is the
    // designation's x, 100 + 31 + 20, and 120, 0 the value's y.
    const Bytes expected = {
        0x70, 9, 'N', 'e', 'w', 'B', 'i', 't', 'm', 'a', 'p', 0, 100, 0, 100, 0,    // designation, anchor
        'A', 6, 'N', 'a', 'm', 'e', 'M', 'e', 0, 0, 0, 0, 4, 0, 21, 0,              // value, BytesPerRow, Rows
        'B', 0, 0, 151, 0, 100, 0, 151, 0, 120, 0, 1, 1, 3, 2, 3,                   // anchors, units, PinStyle
        'C', 0, 2, 2, 0, 6, 'B', 'I', 'T', 'M', 'A', 'P', 0, 0, 0, 0,               // pins, package
    };
    EXPECT_EQ(fixed, expected);
}

TEST_F(BuildFromPicture, EncodesEveryPixelUnlikeTheTopLeftOneAsInk)
{
    // The points include two corners, and x = 8 and x = 15, the first and last bit of a row's
    // second byte. (0, 0) stays white, which makes black the ink.
    const std::vector<QPoint> black = {{3, 0}, {30, 0}, {0, 20}, {15, 10}, {8, 7}};
    const Bytes record = Written(*Build(Picture(31, 21, BlackAt(black))));
    EXPECT_EQ(record[80], 0) << "lead byte";
    Bytes expectedData = support::PictureBytes(31, 21, [&] {
        std::vector<std::string> rows(21, std::string(31, '.'));
        for (const QPoint& p : black)
            rows[static_cast<std::size_t>(p.y())][static_cast<std::size_t>(p.x())] = '#';
        return rows;
    }());
    expectedData.resize(96, 0);
    EXPECT_EQ(Bytes(record.begin() + 80, record.end()), expectedData);
}

TEST_F(BuildFromPicture, DarkTopLeftTurnsTheAddedWhiteStripsIntoInk)
{
    // A black 32 x 22 picture with two white pixels: the white pixels and the 9 added white
    // columns and rows become ink, the black pixels background.
    const QImage picture = [] {
        QImage p = Picture(32, 22, {}, qRgb(0, 0, 0));
        p.setPixel(5, 5, qRgb(255, 255, 255));
        p.setPixel(31, 21, qRgb(255, 255, 255));
        return p;
    }();
    const auto bitmap = Build(picture);
    // Image() has the body's top-left pixel at (40, 40), hence the offset. The 32 x 22 picture
    // grows to 41 x 31.
    PixelSet expected;
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 41; ++x)
            if (x >= 32 || y >= 22 || (x == 5 && y == 5) || (x == 31 && y == 21))
                expected.insert({40 + x, 40 + y});
    EXPECT_EQ(InkPixels(bitmap->Image()), expected);
}

TEST_F(BuildFromPicture, PaddingBitsBehindTheLastPixelStayClear)
{
    // All ink but the top-left pixel: each row's 32nd bit (pixel 31) is padding.
    QImage picture = Picture(31, 21, {}, qRgb(0, 0, 0));
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    const Bytes record = Written(*Build(picture));
    // Row r starts at 81 + 4r, and the lowest bit of its fourth byte is pixel 31, one past the
    // 31-pixel row.
    for (int row = 0; row < 21; ++row)
        EXPECT_EQ(record[81 + 4 * static_cast<std::size_t>(row) + 3] & 0x01, 0) << "row " << row;
    // The highest bit is the leftmost pixel: row 0 begins with the one background pixel, 0111
    // 1111, and row 1 is all ink.
    EXPECT_EQ(record[81], 0x7F);
    EXPECT_EQ(record[85], 0xFF);
}

TEST_F(BuildFromPicture, WrittenRecordReadsBackWithEqualAccessorsAndImage)
{
    // 45 x 17 grows to 51 x 21, and the black pixel at (0, 0) makes black the background, so
    // growth and inverted ink go through the round trip too.
    const auto built = Build(Picture(45, 17, BlackAt({{0, 0}, {44, 16}, {20, 3}, {7, 12}})));
    // WriteTo appends behind what the stream holds.
    const Bytes before = support::JunctionRecord(7, 8);
    Bytes stream = before;
    built->WriteTo(stream);
    const Bytes after = support::Record0x40();
    stream.insert(stream.end(), after.begin(), after.end());

    core::ByteCursor cursor(stream);
    cursor.Skip(before.size());
    records::Bitmap read(cursor);
    EXPECT_EQ(stream[cursor.Offset()], 0x40) << "the next record starts where the Bitmap ends";
    EXPECT_EQ(read.DesignationText(), built->DesignationText());
    EXPECT_EQ(read.DesignationText(), "NewBitmap");
    EXPECT_EQ(read.ValueText(), "NameMe");
    EXPECT_EQ(read.PackageText(), "BITMAP");
    EXPECT_EQ(read.Angle(), 0);
    EXPECT_FALSE(read.IsHFlipped());
    EXPECT_FALSE(read.IsVFlipped());
    EXPECT_EQ(read.LeadByte(), built->LeadByte());
    EXPECT_EQ(read.Image(), built->Image());
    core::Rect a, b;
    read.Extent(a);
    built->Extent(b);
    EXPECT_EQ(a, b);
    std::vector<std::string> pins;
    read.ListPins(pins);
    EXPECT_TRUE(pins.empty());
}

TEST_F(BuildFromPicture, WideBodiesWhoseRowsFillBlocksReadBackAndKeepTheNextRecord)
{
    // Each width fills whole 16-byte blocks per row: 121 pixels take 16 bytes, 511 take 64, 891
    // take 112. Were the first read to end at the wrong byte, the second record would be read from
    // the wrong place.
    for (const int widthUnits : {12, 25, 38, 51, 76, 89}) {
        const int width = 10 * widthUnits + 1;
        const auto first = Build(Picture(width, 21, BlackAt({{width - 1, 20}, {width / 2, 0}})));
        const auto second = Build(Picture(31, 21, BlackAt({{1, 1}})), "second.png");
        Bytes stream;
        first->WriteTo(stream);
        second->WriteTo(stream);

        core::ByteCursor cursor(stream);
        const records::Bitmap readFirst(cursor);
        const records::Bitmap readSecond(cursor);
        EXPECT_TRUE(cursor.AtEnd()) << widthUnits;
        EXPECT_EQ(readFirst.Image(), first->Image()) << widthUnits;
        EXPECT_EQ(readSecond.Image(), second->Image()) << widthUnits;
        core::Rect extent;
        readSecond.Extent(extent);
        EXPECT_EQ(extent, (core::Rect{100, 100, 131, 121})) << widthUnits;
    }
}

TEST_F(BuildFromPicture, PngAndBmpOfOnePictureBuildTheSameSymbol)
{
    const QImage picture = Picture(20, 9, BlackAt({{2, 2}, {19, 8}}));
    EXPECT_EQ(Written(*Build(picture, "a.png")), Written(*Build(picture, "b.bmp")));
}

TEST_F(BuildFromPicture, MissingFileGivesNoSymbol)
{
    // A missing file is reported by null, unlike an existing file that cannot be decoded, which
    // throws.
    EXPECT_EQ(records::Bitmap::BuildFromPicture(mDir.filePath(QStringLiteral("missing.bmp"))), nullptr);
}

TEST_F(BuildFromPicture, FileThatIsNoPictureRaisesAPictureError)
{
    const QString path = mDir.filePath(QStringLiteral("notes.bmp"));
    support::WriteFile(path, Bytes{'h', 'e', 'l', 'l', 'o'});
    EXPECT_THROW(records::Bitmap::BuildFromPicture(path), tk::PictureError);
}

TEST_F(BuildFromPicture, PictureWiderThanTheLargestBodyRaisesAPictureError)
{
    // The unit count is one byte, so 255 units give the largest body, 255 x 10 + 1 = 2551; a width
    // of 2552 would need 256.
    const QString path = Save(Picture(2552, 1), "wide.png");
    EXPECT_THROW(records::Bitmap::BuildFromPicture(path), tk::PictureError);
    const auto largest = Build(Picture(2551, 1), "largest.png");
    core::Rect extent;
    largest->Extent(extent);
    EXPECT_EQ(extent.Width(), 2551);
}

TEST(BitmapWriteTo, RefusesSymbolsThatWereRead)
{
    const auto bitmap = ReadBitmap(support::BitmapRecord(support::BitmapFields{}));
    Bytes stream;
    // The refusal must come before the first byte is appended, so a caller's stream is left as it
    // was.
    EXPECT_THROW(bitmap->WriteTo(stream), std::logic_error);
    EXPECT_TRUE(stream.empty());
}

} // namespace
