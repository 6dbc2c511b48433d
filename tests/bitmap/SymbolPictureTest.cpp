#include "BitmapFixtures.h"
#include <gtest/gtest.h>
#include <optional>

using namespace bitmaptest;
using support::BitmapFields;

namespace {

using Pixels = std::vector<std::pair<int, int>>;

// Body pixels of a 31 x 21 picture that carry ink.
const Pixels kInkBodyPixels = {{0, 0}, {5, 2}, {30, 0}, {12, 20}, {30, 20}, {7, 13}};

// Two pixels in three inked, in a pattern that differs from byte to byte and row to row.
Pixels DenseBodyPixels()
{
    Pixels pixels;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 31; ++x)
            if ((x * 7 + y * 13) % 3 != 0)
                pixels.emplace_back(x, y);
    return pixels;
}

std::vector<std::string> PictureRows(const Pixels& inked = kInkBodyPixels)
{
    std::vector<std::string> rows(21, std::string(31, '.'));
    for (const auto& [x, y] : inked)
        rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
    return rows;
}

// Where body pixel (x, y) of a symbol anchored at (100, 100) lands on the page: page =
// anchor + (a x + b y, c x + d y).
struct PicturePlacementCase {
    const char* name;
    std::uint8_t orientation;
    int a, b, c, d;
};

void PrintTo(const PicturePlacementCase& c, std::ostream* os) { *os << "picture placement " << c.name; }

class PicturePlacement : public ::testing::TestWithParam<PicturePlacementCase> {
protected:
    // Draws a 31 x 21 picture with `inked` body pixels and checks where its ink lands, on the
    // page and in the symbol's image.
    static void ExpectPlacement(const Pixels& inked) { ExpectPlacement(inked, std::nullopt, inked); }

    // The same with a picture area that keeps only `areaBlocks` blocks of the picture: the ink
    // of the `shown` pixels, whose bytes are kept, is all that lands.
    static void ExpectPlacement(const Pixels& inked, std::optional<std::uint16_t> areaBlocks, const Pixels& shown)
    {
        const PicturePlacementCase& p = GetParam();
        BitmapFields fields;
        fields.orientation = p.orientation;
        fields.pictureArea = support::PictureBytes(31, 21, PictureRows(inked));
        if (areaBlocks) {
            fields.pictureArea.resize(std::size_t{16} * *areaBlocks);
            fields.bytesPerRow = 16;
            fields.rows = *areaBlocks;
        }
        fields.designation = fields.value = "";
        const auto bitmap = ReadBitmap(support::BitmapRecord(fields));

        FakeBitmapSettings settings;
        SettingsInstalled installed(&settings);
        tk::Canvas canvas(250, 250);
        bitmap->Draw(canvas);

        std::set<std::pair<int, int>> expected;
        for (const auto& [x, y] : shown)
            expected.insert({100 + p.a * x + p.b * y, 100 + p.c * x + p.d * y});
        std::set<std::pair<int, int>> drawn;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x) {
                const tk::Colour pixel = canvas.Pixel(x, y);
                if (pixel != tk::clWhite) {
                    EXPECT_EQ(pixel, records::kBitmapInk) << x << "," << y;
                    drawn.insert({x, y});
                }
            }
        EXPECT_EQ(drawn, expected);

        core::Rect extent;
        bitmap->Extent(extent);
        const int originX = extent.left - records::Bitmap::Margin(), originY = extent.top - records::Bitmap::Margin();
        for (const auto& [x, y] : expected)
            EXPECT_TRUE(bitmap->Image().IsInk(x - originX, y - originY)) << x << "," << y;
        EXPECT_EQ(InkPixels(bitmap->Image()).size(), shown.size());
    }
};

TEST_P(PicturePlacement, InkLandsAtTheTurnedAndMirroredPagePosition) { ExpectPlacement(kInkBodyPixels); }

// Full bytes, bytes across the image's words and the last byte's padding, in every direction.
TEST_P(PicturePlacement, EveryPixelOfADensePictureLandsInPlace) { ExpectPlacement(DenseBodyPixels()); }

// An area of three blocks keeps the lead byte and 47 bytes of rows of four: rows 0 to 10 and
// three bytes of row 11. The rest of the body is paper.
TEST_P(PicturePlacement, APictureCutShortByItsAreaInksOnlyWhatTheAreaHolds)
{
    const Pixels inked = DenseBodyPixels();
    Pixels kept;
    std::copy_if(inked.begin(), inked.end(), std::back_inserter(kept),
                 [](const auto& pixel) { return pixel.second < 11 || (pixel.second == 11 && pixel.first < 24); });
    ExpectPlacement(inked, 3, kept);
}

INSTANTIATE_TEST_SUITE_P(EveryAngleAndFlip, PicturePlacement,
                         ::testing::Values(PicturePlacementCase{"Angle0", 0x00, 1, 0, 0, 1},
                                           PicturePlacementCase{"Angle0HFlip", 0x04, -1, 0, 0, 1},
                                           PicturePlacementCase{"Angle0VFlip", 0x06, 1, 0, 0, -1},
                                           // a quarter turn anticlockwise: x runs up the page
                                           PicturePlacementCase{"Angle1", 0x01, 0, 1, -1, 0},
                                           PicturePlacementCase{"Angle1HFlip", 0x05, 0, -1, -1, 0},
                                           PicturePlacementCase{"Angle2", 0x02, -1, 0, 0, -1},
                                           PicturePlacementCase{"Angle3", 0x03, 0, -1, 1, 0},
                                           PicturePlacementCase{"Angle3HFlip", 0x07, 0, 1, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SymbolPicture, PaddingBitsBehindTheLastPixelAreNotDrawn)
{
    // An 11-pixel wide body stores 16 bits per row; bits 11 to 15 are set but never drawn.
    BitmapFields fields;
    fields.units = {support::UnitFields{1, 1, 1}};
    support::Bytes picture = support::PictureBytes(11, 11, {});
    for (std::size_t row = 0; row < 11; ++row)
        picture[1 + 2 * row + 1] = 0x1F;
    fields.pictureArea = picture;
    EXPECT_TRUE(InkPixels(ReadBitmap(support::BitmapRecord(fields))->Image()).empty());
}

TEST(SymbolPicture, ImageInColoursShowsInkOnPaper)
{
    BitmapFields fields;
    fields.pictureArea = support::PictureBytes(31, 21, PictureRows());
    const QImage image = ReadBitmap(support::BitmapRecord(fields))->Image().ToQImage();
    EXPECT_EQ(tk::FromQRgb(image.pixel(40 + 5, 40 + 2)), records::kBitmapInk);
    EXPECT_EQ(tk::FromQRgb(image.pixel(40 + 6, 40 + 2)), records::kBitmapPaper);
    EXPECT_EQ(tk::FromQRgb(image.pixel(0, 0)), records::kBitmapPaper);
}

} // namespace

namespace {

// One byte of pixels put on a row of an image `width` wide at column `x`.
struct InkByteCase {
    const char* name;
    int width, x;
    std::uint8_t bits;
    std::vector<int> inked; // the columns that end up inked
};

void PrintTo(const InkByteCase& c, std::ostream* os) { *os << "ink byte " << c.name; }

class InkByte : public ::testing::TestWithParam<InkByteCase> {};

TEST_P(InkByte, InksTheColumnsOfItsSetBitsInsideTheImage)
{
    const InkByteCase& c = GetParam();
    records::SymbolImage image(c.width, 3);
    image.InkByte(c.x, 1, c.bits);
    std::vector<int> inked;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.IsInk(x, y)) {
                EXPECT_EQ(y, 1) << x;
                inked.push_back(x);
            }
    EXPECT_EQ(inked, c.inked);
    // The row's last word keeps its bits past the width clear.
    const auto row = image.Row(1);
    const int usedBits = c.width - static_cast<int>(row.size() - 1) * records::SymbolImage::kWordBits;
    if (usedBits < records::SymbolImage::kWordBits) {
        EXPECT_EQ(row.back() >> usedBits, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InkByte,
    ::testing::Values(InkByteCase{"InsideOneWord", 100, 3, 0b10000101, {3, 5, 10}},
                      InkByteCase{"AcrossTwoWords", 100, 60, 0xFF, {60, 61, 62, 63, 64, 65, 66, 67}},
                      InkByteCase{"PastTheRightEdge", 66, 62, 0xFF, {62, 63, 64, 65}},
                      InkByteCase{"PastTheLeftEdge", 20, -3, 0xFF, {0, 1, 2, 3, 4}},
                      InkByteCase{"WhollyLeft", 20, -8, 0xFF, {}},
                      InkByteCase{"WhollyRight", 20, 20, 0xFF, {}},
                      InkByteCase{"NoBits", 20, 4, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
