/*
 * Checks how a doc box record is read from bytes and drawn. The reading tests build records, then
 * look at the split lines and at how far the cursor moved: a 16-byte head plus 16 bytes for each
 * text block. Most drawing tests install a fake settings window, draw on a probe canvas and look
 * at single pixels, whole images or the pen and font left behind. The window pointer is global, so
 * each fake is installed for one test's scope, and the last test relies on finding the pointer
 * null.
 */
#include "CanvasProbe.h"
#include "FakeSettings.h"
#include "records/DocBox.h"
#include "toolkit/Cp1252.h"
#include <gtest/gtest.h>

namespace {

using support::DocBoxRecord;
using Lines = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string text; // zero-padded to whole blocks by the builder
    Lines expected;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << "doc box text " << c.name; }

class DocBoxLines : public testing::TestWithParam<SplitCase> {};

TEST_P(DocBoxLines, SplitsTheTextBlockAtLineEnds)
{
    const SplitCase& c = GetParam();
    EXPECT_EQ(probe::Read<records::DocBox>(DocBoxRecord(10, 10, 200, 100, c.text))->Lines(), c.expected);
}

// The text is stored in 16-byte blocks: "LineAcrossBlocks" is 22 bytes and takes two, while 15
// characters and a carriage return fill one exactly, leaving no padding after the line end. 0x8D
// is a carriage return with the high bit set. The case with a zero byte passes its length, 9,
// because a plain literal would stop at the zero; the B after it is skipped up to the line end.
INSTANTIATE_TEST_SUITE_P(
    TextBlocks, DocBoxLines,
    testing::Values(SplitCase{"CrLf", "AB\r\nCD\r\n", {"AB", "CD"}},
                    SplitCase{"HighCrEndsALineLikeCr", "AB\x8D\nCD\r", {"AB", "CD"}},
                    SplitCase{"TextAfterTheLastLineEndIsDropped", "AB\r\nCD", {"AB"}},
                    SplitCase{"ZeroByteEndsTheLineText", std::string("A\0B\r\nCD\r\n", 9), {"A", "CD"}},
                    SplitCase{"EmptyLines", "\r\n\r\nAB\r\n", {"", "", "AB"}},
                    SplitCase{"LineAcrossBlocks", "0123456789ABCDEFGHIJ\r\n", {"0123456789ABCDEFGHIJ"}},
                    SplitCase{"LineEndInTheLastByteOfABlock", "0123456789ABCDE\r", {"0123456789ABCDE"}},
                    // A line end without a line feed still starts the next line after it.
                    SplitCase{"CrWithoutLineFeed", "AB\rCD\r", {"AB", "CD"}},
                    SplitCase{"HighBytesStayAsStored", "caf\xE9\r\n", {"caf\xE9"}},
                    SplitCase{"NoText", "", {}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

TEST(DocBox, ReaderMovesPastTheHeadAndItsTextBlocks)
{
    // Forty bytes need three blocks, and byte 12 of the head holds that count.
    const support::Bytes threeBlocks = DocBoxRecord(1, 2, 3, 4, std::string(40, 'x'));
    ASSERT_EQ(threeBlocks[12], 3);
    std::size_t consumed = 0;
    // A second record follows so that reading too far would show: one record takes 16 + 3 * 16 =
    // 64 of the 128 bytes.
    probe::Read<records::DocBox>(support::Concat({threeBlocks, threeBlocks}), &consumed);
    EXPECT_EQ(consumed, 64u);

    const auto empty = probe::Read<records::DocBox>(DocBoxRecord(1, 2, 3, 4, ""), &consumed);
    EXPECT_EQ(consumed, 16u);
    EXPECT_TRUE(empty->Lines().empty());
}

TEST(DocBox, BlockCountBeyondTheBufferIsATruncatedRecord)
{
    // The last argument overrides the stored count, so the head promises 48 text bytes while only
    // 16 follow.
    const support::Bytes record = DocBoxRecord(1, 2, 3, 4, "AB\r\n", std::uint8_t{3}); // one block there
    core::ByteCursor cursor(record);
    EXPECT_THROW(records::DocBox{cursor}, core::TruncatedRecord);
}

constexpr int kX1 = 30, kY1 = 20, kX2 = 250, kY2 = 150;

class DocBoxPen : public testing::TestWithParam<tk::Pen> {};

// The outline uses line type 2's pen; the inside (left of the text indent) stays unpainted.
TEST_P(DocBoxPen, RectangleIsDrawnWithThePenOfLineType2)
{
    fakes::DocBox window;
    window.pens[2] = GetParam();
    // Type 1 gets a different colour, so an outline drawn with that type's pen would fail the
    // colour checks.
    window.pens[1] = tk::Pen{tk::clBlue, tk::psSolid, 1};
    fakes::Installed<records::DocBoxQuery> installed(records::frmDocBox, window);
    const tk::Pen& pen = GetParam();

    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    probe::Read<records::DocBox>(DocBoxRecord(kX1, kY1, kX2, kY2, "AB\r\n"))->Draw(canvas);

    EXPECT_EQ(canvas.pen, pen);
    const int midY = (kY1 + kY2) / 2, midX = (kX1 + kX2) / 2;
    EXPECT_EQ(canvas.Pixel(kX1, midY), pen.colour);
    EXPECT_EQ(canvas.Pixel(kX2 - 1, midY), pen.colour);
    EXPECT_EQ(canvas.Pixel(midX, kY1), pen.colour);
    EXPECT_EQ(canvas.Pixel(midX, kY2 - 1), pen.colour);
    // A column through the middle crosses the top and bottom edges, each as many rows thick as the
    // pen is wide; a pen 3 wide gives 6 rows.
    EXPECT_EQ(static_cast<int>(probe::RowsOfColour(canvas, midX, pen.colour).size()), 2 * pen.width);
    EXPECT_EQ(canvas.Pixel(kX1 + 5, midY), tk::clWhite);
    EXPECT_EQ(canvas.Pixel(midX, kY2 - 5), tk::clWhite);
}

INSTANTIATE_TEST_SUITE_P(Pens, DocBoxPen,
                         testing::Values(tk::Pen{tk::clBlack, tk::psSolid, 2}, tk::Pen{tk::clRed, tk::psSolid, 1},
                                         tk::Pen{tk::clRed, tk::psSolid, 3}));

struct Corners {
    int x1, y1, x2, y2;
};

void PrintTo(const Corners& c, std::ostream* os)
{
    *os << "doc box corners (" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
}

class DocBoxCorners : public testing::TestWithParam<Corners> {};

TEST_P(DocBoxCorners, ReversedCornersDrawTheSameRectangle)
{
    fakes::DocBox window;
    fakes::Installed<records::DocBoxQuery> installed(records::frmDocBox, window);
    const Corners& c = GetParam();

    tk::Canvas ordered(probe::kCanvasWidth, probe::kCanvasHeight);
    probe::Read<records::DocBox>(DocBoxRecord(kX1, kY1, kX2, kY2, ""))->Draw(ordered);
    tk::Canvas reversed(probe::kCanvasWidth, probe::kCanvasHeight);
    probe::Read<records::DocBox>(DocBoxRecord(c.x1, c.y1, c.x2, c.y2, ""))->Draw(reversed);

    // Two blank images would also be equal, so the reference must have ink.
    EXPECT_FALSE(probe::InkBox(ordered).isNull());
    EXPECT_TRUE(probe::SameImage(ordered, reversed));
}

INSTANTIATE_TEST_SUITE_P(Swapped, DocBoxCorners,
                         testing::Values(Corners{kX2, kY1, kX1, kY2}, Corners{kX1, kY2, kX2, kY1},
                                         Corners{kX2, kY2, kX1, kY1}));

// Lines stand one under the other from (x1 + 10, y1 + 5), in the font of "Size 1".
TEST(DocBox, LinesAreDrawnBelowEachOtherInTheFirstFontSize)
{
    fakes::DocBox window;
    // The default first font is blue; black lets the ink counts below look for clBlack. The
    // outline is black too, but the counted area starts 10 right of and 5 below the corner and
    // misses it.
    window.fonts[0].colour = tk::clBlack;
    fakes::Installed<records::DocBoxQuery> installed(records::frmDocBox, window);

    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    probe::Read<records::DocBox>(DocBoxRecord(kX1, kY1, kX2, kY2, "Hg\r\n\r\nqM\r\n"))->Draw(canvas);
    EXPECT_EQ(canvas.font, window.fonts[0]);

    tk::Canvas expected(probe::kCanvasWidth, probe::kCanvasHeight);
    expected.pen = window.pens[2];
    expected.brush.style = tk::BrushStyle::Clear;
    expected.Rectangle(kX1, kY1, kX2, kY2);
    expected.font = window.fonts[0];
    // The font has to be set before measuring, since the line step is this font's text height: the
    // third line starts at 25 + 2 * height.
    const int height = expected.TextHeight(QStringLiteral("Hg"));
    expected.TextOut(kX1 + 10, kY1 + 5, QStringLiteral("Hg"));
    expected.TextOut(kX1 + 10, kY1 + 5 + 2 * height, QStringLiteral("qM"));
    EXPECT_TRUE(probe::SameImage(canvas, expected));

    const QRect text(kX1 + 10, kY1 + 5, expected.TextWidth(QStringLiteral("qM")) + 1, 3 * height);
    EXPECT_GT(probe::CountPixels(canvas, tk::clBlack, text), 0);
    // Cutting one line height from the top and the bottom leaves just the middle line.
    EXPECT_EQ(probe::CountPixels(canvas, tk::clBlack, text.adjusted(0, height, 0, -height)), 0) << "empty line";
}

TEST(DocBox, WithoutTheSettingsWindowTheCanvasPenAndFontAreUsed)
{
    ASSERT_EQ(records::frmDocBox, nullptr);
    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    canvas.pen = tk::Pen{tk::clRed, tk::psSolid, 1};
    canvas.font = tk::Font{QStringLiteral("Arial"), 9, tk::clBlue};
    const tk::Font font = canvas.font;
    probe::Read<records::DocBox>(DocBoxRecord(kX1, kY1, kX2, kY2, "AB\r\n"))->Draw(canvas);

    EXPECT_EQ(canvas.font, font);
    EXPECT_EQ(canvas.Pixel(kX1, (kY1 + kY2) / 2), tk::clRed);
    EXPECT_GT(probe::CountPixels(canvas, tk::clBlue, QRect(kX1 + 10, kY1 + 5, 40, 20)), 0);
}

} // namespace
