// monopack's packed files, from pictures made in code.
#include "ToolsFixture.h"
#include "apps/monopack/PackPicture.h"

using namespace monopack;

namespace {
// Checks the packed format bit by bit: one zero byte, then the rows of the enlarged picture, eight
// pixels to a byte with the leftmost in the highest bit. A bit is set where the pixel's colour
// differs from the top left pixel. The first tests compare with bytes worked out by hand. The last
// ones fill pictures of many formats with repeatable noise and compare with PackedPixelByPixel, a
// slow and plain packing of the same picture.
constexpr QRgb kBlack = 0xFF000000;

// Takes unsigned values so that bytes above 0x7F can be written without a cast at each use.
QByteArray Of(std::initializer_list<unsigned> bytes)
{
    QByteArray array;
    for (unsigned byte : bytes)
        array.append(static_cast<char>(byte));
    return array;
}
} // namespace

class PackPictureTest : public ToolsFixture {};

TEST_F(PackPictureTest, EnlargedSideIsOneMoreThanAMultipleOfTen)
{
    // The side less one is rounded up to a multiple of ten and one is added back: 12 gives 11,
    // then 20, then 21, while 11 gives 10 and stays 11.
    const std::vector<std::pair<int, int>> sides = {{1, 1}, {2, 11}, {10, 11}, {11, 11}, {12, 21},
                                                    {21, 21}, {22, 31}, {31, 31}, {101, 101}, {102, 111}};
    for (const auto& [pixels, enlarged] : sides)
        EXPECT_EQ(EnlargedSide(pixels), enlarged) << pixels;
}

TEST_F(PackPictureTest, OnePixelGivesTwoZeroBytes)
{
    // The single black pixel is its own reference colour, so its bit stays 0.
    EXPECT_EQ(PackPicture(Picture(1, 1, {{{0, 0}, kBlack}})), Of({0x00, 0x00}));
}

TEST_F(PackPictureTest, ElevenByOneWithOneBlackPixel)
{
    EXPECT_EQ(PackPicture(Picture(11, 1, {{{3, 0}, kBlack}})), Of({0x00, 0x10, 0x00}));
}

TEST_F(PackPictureTest, ColoursAreComparedExactly)
{
    // Pixel 1 is one step away from white; pixel 10 (the last, in the second byte) is black.
    EXPECT_EQ(PackPicture(Picture(11, 1, {{{1, 0}, qRgb(254, 255, 255)}, {{10, 0}, kBlack}})), Of({0x00, 0x40, 0x20}));
}

TEST_F(PackPictureTest, TenByTenIsEnlargedToElevenByEleven)
{
    const QByteArray packed = PackPicture(Picture(10, 10, {{{9, 9}, kBlack}, {{0, 9}, kBlack}}));
    // Eleven pixels need two bytes a row, so 11 rows and the leading byte make 23.
    ASSERT_EQ(packed.size(), 1 + 2 * 11);
    QByteArray expected(23, '\0');
    expected[1 + 2 * 9] = static_cast<char>(0x80);     // (0, 9)
    expected[1 + 2 * 9 + 1] = static_cast<char>(0x40); // (9, 9); the added column 10 and row 10 are white
    EXPECT_EQ(packed, expected);
}

TEST_F(PackPictureTest, TwentyOneByThirtyOneIsNotEnlarged)
{
    const QByteArray packed = PackPicture(Picture(21, 31, {{{20, 30}, kBlack}, {{8, 0}, kBlack}}));
    // 21 pixels take three bytes a row: 1 + 3 * 31 is 94.
    ASSERT_EQ(packed.size(), 94);
    QByteArray expected(94, '\0');
    expected[1 + 1] = static_cast<char>(0x80);          // (8, 0)
    // Column 20 is byte 2 of its row, bit 4 from the left: 0x80 >> 4 is 0x08.
    expected[1 + 3 * 30 + 2] = static_cast<char>(0x08); // (20, 30)
    EXPECT_EQ(packed, expected);
}

TEST_F(PackPictureTest, BlackTopLeftMakesEveryWhitePixelASetBit)
{
    // 3 x 2 black picture enlarged to 11 x 11: the added white pixels are all 1 bits.
    QImage picture = Picture(3, 2);
    // This makes the reference colour black, so it is now the white pixels that differ.
    picture.fill(Qt::black);
    const QByteArray packed = PackPicture(picture);
    ASSERT_EQ(packed.size(), 1 + 2 * 11);
    // The three black columns leave 000 and then five 1 bits, 0x1F. Columns 8 to 10 give 0xE0, and
    // the five unused bits at the end of the row stay 0.
    EXPECT_EQ(packed.left(5), Of({0x00, 0x1F, 0xE0, 0x1F, 0xE0}));
    for (int row = 2; row < 11; ++row)
        EXPECT_EQ(packed.mid(1 + 2 * row, 2), Of({0xFF, 0xE0})) << row;
}

TEST_F(PackPictureTest, EnlargementKeepsPixelsTopLeftAndAddsWhite)
{
    const QImage enlarged = EnlargePicture(Picture(12, 2, {{{11, 1}, qRgb(10, 20, 30)}}));
    EXPECT_EQ(enlarged.size(), QSize(21, 11));
    EXPECT_EQ(enlarged.pixel(11, 1), qRgb(10, 20, 30));
    EXPECT_EQ(enlarged.pixel(20, 10), qRgb(255, 255, 255));
}

namespace {

// The packed file worked out pixel by pixel from the enlarged picture in 32-bit RGB.
QByteArray PackedPixelByPixel(const QImage& picture)
{
    // Converting before enlarging removes the palette, so the added pixels can be white whatever
    // colours the picture had. Enlargement itself is shared with the code under test; this
    // function works out the packing on its own.
    const QImage enlarged = EnlargePicture(picture.convertToFormat(QImage::Format_RGB32));
    const int bytesPerRow = (enlarged.width() + 7) / 8;
    QByteArray packed(1 + bytesPerRow * enlarged.height(), '\0');
    // The mask drops alpha, so colours that differ in alpha alone count as equal.
    const QRgb reference = enlarged.pixel(0, 0) & 0xFFFFFF;
    for (int y = 0; y < enlarged.height(); ++y) {
        for (int x = 0; x < enlarged.width(); ++x) {
            if ((enlarged.pixel(x, y) & 0xFFFFFF) != reference)
                packed[1 + bytesPerRow * y + x / 8] = static_cast<char>(packed[1 + bytesPerRow * y + x / 8] | (0x80 >> (x % 8)));
        }
    }
    return packed;
}

struct FormatCase {
    std::string name;
    QImage::Format format;
    int width;
    int height;
    QList<QRgb> colours; // the colour table of an indexed format
};

class PackPictureFormat : public ::testing::TestWithParam<FormatCase> {};

// Pictures as their readers decode them (one bit or indexed, any palette) pack as their 32-bit
// RGB copies do, over widths that end inside a byte, on one and across a strip of rows.
TEST_P(PackPictureFormat, PacksAsItsRgbCopy)
{
    const FormatCase& c = GetParam();
    QImage picture(c.width, c.height, c.format);
    // For these formats setPixel takes an index into the table, so the table must be in place
    // before the loop.
    if (!c.colours.isEmpty())
        picture.setColorTable(c.colours);
    // A fixed start value gives the same picture on each run. Unsigned overflow wraps by
    // definition.
    unsigned seed = 7;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            seed = seed * 1103515245 + 12345;
            // The low bits of such a generator repeat after few steps, so the higher ones are
            // used.
            const unsigned value = seed >> 16;
            // Green keeps four values and blue one, while alpha is either 0xFF or 0x40, which must
            // not influence the result.
            if (c.colours.isEmpty())
                picture.setPixel(x, y, qRgba(value & 0xFF, value >> 8 & 0x3, 7, value & 0x80 ? 0xFF : 0x40));
            else
                picture.setPixel(x, y, value % static_cast<unsigned>(c.colours.size()));
        }
    }
    EXPECT_EQ(PackPicture(picture), PackedPixelByPixel(picture));
}

// MonoOneColour has two indexes of the same colour, so comparing indexes instead of colours would
// fail. MonoByteWide has no white in its table, yet grows from 16 to 21 columns of which the added
// ones are white. Indexed holds white twice with different alpha.
INSTANTIATE_TEST_SUITE_P(
    Formats, PackPictureFormat,
    ::testing::Values(FormatCase{"MonoBlackWhite", QImage::Format_Mono, 13, 3, {kBlack, 0xFFFFFFFF}},
                      FormatCase{"MonoWhiteBlack", QImage::Format_Mono, 21, 70, {0xFFFFFFFF, kBlack}},
                      FormatCase{"MonoOneColour", QImage::Format_Mono, 8, 2, {kBlack, kBlack}},
                      FormatCase{"MonoByteWide", QImage::Format_Mono, 16, 11, {0xFF102030, 0xFF405060}},
                      FormatCase{"MonoOneColumn", QImage::Format_Mono, 1, 12, {0xFFFFFFFF, kBlack}},
                      FormatCase{"MonoLsb", QImage::Format_MonoLSB, 19, 5, {kBlack, 0xFFFFFFFF}},
                      FormatCase{"Indexed", QImage::Format_Indexed8, 23, 66, {kBlack, 0xFFFFFFFF, 0x80FFFFFF, 0xFF00FF00}},
                      FormatCase{"Argb", QImage::Format_ARGB32, 17, 9, {}},
                      FormatCase{"Rgb", QImage::Format_RGB32, 12, 67, {}}),
    [](const auto& info) { return info.param.name; });

} // namespace
