/*
 * Checks how an annotation record is read and drawn. AnnotateRecord builds the bytes, probe::Read
 * constructs the object from them, and the tests then look at its text and fields or at the
 * pixels, font and brush left on a canvas after Draw. Drawing depends on the settings window
 * reached through the global records::frmAnnotate, so most drawing tests install a fake window
 * first. The fake is declared before its installer and therefore outlives it.
 */
#include "CanvasProbe.h"
#include "FakeSettings.h"
#include "records/Annotate.h"
#include "toolkit/Cp1252.h"
#include <gtest/gtest.h>

namespace {

using support::AnnotateRecord;

// 22 characters: 7 go to offsets 9..15, 15 to offsets 17..31.
const std::string kFullText = "ABCDEFGHIJKLMNOPQRSTUV";
// Not among the characters of kFullText, so it would stand out if it slipped into the text.
constexpr std::uint8_t kBlock2First = '#'; // offset 16, never part of the text

struct TextCase {
    std::uint8_t lengthByte;
    std::string expected;
};

// GoogleTest finds this function by argument type and uses it to describe a failing case. The cast
// to int is needed because a uint8_t would be printed as a character.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << "annotate length 0x" << std::hex << std::uppercase << int(c.lengthByte) << std::dec << std::nouppercase;
}

class AnnotateText : public testing::TestWithParam<TextCase> {};

TEST_P(AnnotateText, TakesTheCharactersAroundTheSecondBlocksFirstByte)
{
    const TextCase& c = GetParam();
    // The text always fills the record; only the length byte changes, so the result shows how many
    // characters the reader takes.
    const support::Bytes record = AnnotateRecord(10, 20, 0, kFullText, c.lengthByte, kBlock2First);
    ASSERT_EQ(record[16], kBlock2First);

    const auto annotate = probe::Read<records::Annotate>(record);
    EXPECT_EQ(annotate->Text().ToText(), c.expected);
    EXPECT_EQ(annotate->Text().Length(), c.expected.size());
}

// Lengths 7 and 8 lie on either side of the gap: the seventh character is at offset 15, the eighth
// at 17. The values 0x7F, 0x80 and 0xFF would expose a length treated as signed.
INSTANTIATE_TEST_SUITE_P(
    LengthBytes, AnnotateText,
    testing::Values(TextCase{0, ""}, TextCase{5, "ABCDE"}, TextCase{7, "ABCDEFG"}, TextCase{8, "ABCDEFGH"},
                    TextCase{10, "ABCDEFGHIJ"}, TextCase{22, "ABCDEFGHIJKLMNOPQRSTUV"},
                    // Lengths the record cannot hold are limited to its 22 characters.
                    TextCase{23, "ABCDEFGHIJKLMNOPQRSTUV"}, TextCase{0x7F, "ABCDEFGHIJKLMNOPQRSTUV"},
                    TextCase{0x80, "ABCDEFGHIJKLMNOPQRSTUV"}, TextCase{0xFF, "ABCDEFGHIJKLMNOPQRSTUV"}),
    [](const testing::TestParamInfo<TextCase>& info) { return "Length" + std::to_string(info.param.lengthByte); });

class AnnotateSecondBlockByte : public testing::TestWithParam<std::uint8_t> {};

// Whatever stands at offset 16, a zero or a line end included, it neither joins nor ends the text.
TEST_P(AnnotateSecondBlockByte, NeverEntersOrCutsTheText)
{
    const std::uint8_t block2First = GetParam();
    // Ten characters put text on both sides of offset 16, while the full text below also reaches
    // the record's last byte.
    EXPECT_EQ(probe::Read<records::Annotate>(AnnotateRecord(0, 0, 0, "ABCDEFGHIJ", std::nullopt, block2First))
                  ->Text()
                  .ToText(),
              "ABCDEFGHIJ");
    EXPECT_EQ(probe::Read<records::Annotate>(AnnotateRecord(0, 0, 0, kFullText, std::nullopt, block2First))
                  ->Text()
                  .ToText(),
              kFullText);
}

INSTANTIATE_TEST_SUITE_P(Bytes, AnnotateSecondBlockByte, testing::Values(0x00, 0x0D, '#', '|', 0x80, 0xFF));

TEST(Annotate, ShortTextIgnoresTheSecondBlock)
{
    support::Bytes record = AnnotateRecord(10, 20, 0, "HELLO");
    // Five characters end at offset 13, so none of these filler bytes may appear in the text.
    std::fill(record.begin() + 16, record.end(), std::uint8_t{'x'});

    EXPECT_EQ(probe::Read<records::Annotate>(record)->Text().ToText(), "HELLO");
}

TEST(Annotate, ZeroByteEndsTheTextAndHighBytesStayAsStored)
{
    // The explicit size keeps the characters after the zero, which a plain literal would lose. The
    // length byte is 5, yet the text stops at "AB".
    EXPECT_EQ(probe::Read<records::Annotate>(AnnotateRecord(0, 0, 0, std::string("AB\0CD", 5)))->Text().ToText(),
              "AB");
    EXPECT_EQ(probe::Read<records::Annotate>(AnnotateRecord(0, 0, 0, "caf\xE9 \x80"))->Text().ToText(),
              "caf\xE9 \x80");
}

TEST(Annotate, ReaderKeepsAnchorAndSizeAndMovesPast32Bytes)
{
    // Two records in a row show that the reader stops after its own 32 bytes rather than at the
    // end of the data.
    const support::Bytes record = AnnotateRecord(0x1234, 0x0456, 3, "X");
    std::size_t consumed = 0;
    const auto annotate = probe::Read<records::Annotate>(support::Concat({record, record}), &consumed);

    EXPECT_EQ(consumed, 32u);
    EXPECT_EQ(annotate->X(), 0x1234);
    EXPECT_EQ(annotate->Y(), 0x0456);
    EXPECT_EQ(annotate->SizeIndex(), 3);
}

// Draws an annotation at (kAnchorX, kAnchorY) on a blank canvas.
constexpr int kAnchorX = 40, kAnchorY = 120;
constexpr int kIndent = 10;
const std::string kSample = "Hgj";

// Returns the canvas with the font and brush that Draw left on it, so callers can check these as
// well as the pixels.
tk::Canvas DrawAnnotation(const std::string& text, std::uint8_t sizeIndex)
{
    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    probe::Read<records::Annotate>(AnnotateRecord(kAnchorX, kAnchorY, sizeIndex, text))->Draw(canvas);
    return canvas;
}

class AnnotateFont : public testing::TestWithParam<int> {};

// The text's box starts 10 right of the anchor with its bottom on the anchor's y, in the font
// of the record's size index.
TEST_P(AnnotateFont, TextStandsRightOfTheAnchorWithItsBottomOnIt)
{
    // Must stay alive as long as it is installed, hence declared first.
    fakes::Annotate window;
    for (tk::Font& font : window.fonts)
        font.colour = tk::clBlack;
    fakes::Installed<records::AnnotateQuery> installed(records::frmAnnotate, window);
    const int sizeIndex = GetParam();

    const tk::Canvas canvas = DrawAnnotation(kSample, static_cast<std::uint8_t>(sizeIndex));
    // This also matters for the measurements below, which use the font left on the canvas.
    EXPECT_EQ(canvas.font, window.fonts[sizeIndex]);

    const QString text = tk::FromCp1252(kSample);
    const int height = canvas.TextHeight(text);
    // QRect's bottom is top + height - 1. With a height of 16 the box covers rows 104 to 119, so
    // allowing ink down to kAnchorY = 120 grants one row beyond the box.
    const QRect textBox(kAnchorX + kIndent, kAnchorY - height, canvas.TextWidth(text), height);
    const QRect ink = probe::InkBox(canvas);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), textBox.left());
    EXPECT_LE(ink.left() - textBox.left(), height / 4) << "text starts at the indent";
    EXPECT_GE(ink.top(), textBox.top());
    EXPECT_LE(ink.right(), textBox.right());
    // Descenders come down to the anchor's y; hinted glyphs may touch that row itself.
    EXPECT_LE(ink.bottom(), kAnchorY);
    EXPECT_LE(kAnchorY - ink.bottom(), height / 4);

    // Draws the same text directly at the computed corner with a clear brush; the images must
    // match pixel for pixel, which the looser ink limits above cannot prove.
    tk::Canvas expected(probe::kCanvasWidth, probe::kCanvasHeight);
    expected.font = window.fonts[sizeIndex];
    expected.brush.style = tk::BrushStyle::Clear;
    expected.TextOut(textBox.left(), textBox.top(), text);
    EXPECT_TRUE(probe::SameImage(canvas, expected));
}

// Range leaves out its upper end, so the indices run from 0 to kFontSizes - 1 and stay within the
// fonts.
INSTANTIATE_TEST_SUITE_P(SizeIndices, AnnotateFont, testing::Range(0, fakes::kFontSizes));

TEST(Annotate, LargerSizeIndexDrawsLargerText)
{
    fakes::Annotate window;
    fakes::Installed<records::AnnotateQuery> installed(records::frmAnnotate, window);

    EXPECT_GT(probe::InkBox(DrawAnnotation(kSample, 4)).height(), probe::InkBox(DrawAnnotation(kSample, 1)).height());
}

TEST(Annotate, EmptyTextDrawsNothing)
{
    fakes::Annotate window;
    fakes::Installed<records::AnnotateQuery> installed(records::frmAnnotate, window);

    EXPECT_TRUE(probe::InkBox(DrawAnnotation("", 2)).isNull());
}

TEST(Annotate, UncheckedVisibleHidesAnnotationsAndCheckingShowsThemAgain)
{
    fakes::Annotate window;
    window.visible = false;
    fakes::Installed<records::AnnotateQuery> installed(records::frmAnnotate, window);
    const auto annotate = probe::Read<records::Annotate>(AnnotateRecord(kAnchorX, kAnchorY, 2, kSample));

    tk::Canvas hidden(probe::kCanvasWidth, probe::kCanvasHeight);
    // Copied before Draw, so that a hidden annotation is shown to leave the font and brush alone
    // as well as the image.
    const tk::Canvas blank = hidden;
    annotate->Draw(hidden);
    EXPECT_TRUE(probe::SameImage(hidden, blank));
    EXPECT_EQ(hidden.font, blank.font);
    EXPECT_EQ(hidden.brush, blank.brush);

    // Changes the window that is already installed and draws the same object again: visibility is
    // looked up at each Draw, not fixed when the record is read.
    window.visible = true;
    tk::Canvas shown(probe::kCanvasWidth, probe::kCanvasHeight);
    annotate->Draw(shown);
    EXPECT_FALSE(probe::InkBox(shown).isNull());
}

TEST(Annotate, WithoutTheSettingsWindowTheCanvasFontIsUsed)
{
    // The test is meaningful only with no window installed, so it stops here if one is left over.
    ASSERT_EQ(records::frmAnnotate, nullptr);
    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    canvas.font = tk::Font{QStringLiteral("Lucinda Console"), 12, tk::clRed};
    const tk::Font before = canvas.font;
    probe::Read<records::Annotate>(AnnotateRecord(kAnchorX, kAnchorY, 2, kSample))->Draw(canvas);

    EXPECT_EQ(canvas.font, before);
    const QRect ink = probe::InkBox(canvas);
    ASSERT_FALSE(ink.isNull());
    // Red and white pixels together must fill the whole ink box, so no third colour, such as a
    // blended edge or a brush background, may occur.
    EXPECT_EQ(probe::CountPixels(canvas, tk::clRed, ink) + probe::CountPixels(canvas, tk::clWhite, ink), ink.width() * ink.height());
    EXPECT_LT(ink.bottom(), kAnchorY);
    EXPECT_GE(ink.left(), kAnchorX + kIndent);
}

struct BrushCase {
    tk::Colour fontColour;
    tk::Colour brushColour;
};

void PrintTo(const BrushCase& c, std::ostream* os)
{
    *os << "annotate font colour 0x" << std::hex << std::uppercase << c.fontColour << std::dec << std::nouppercase;
}

class AnnotateBrush : public testing::TestWithParam<BrushCase> {};

// The brush is white for black text and black otherwise, but clear: the page shows through.
TEST_P(AnnotateBrush, TextIsDrawnTransparently)
{
    const BrushCase& c = GetParam();
    fakes::Annotate window;
    // Index 2 matches the size index of the record drawn below, so this is the font that Draw
    // picks.
    window.fonts[2].colour = c.fontColour;
    fakes::Installed<records::AnnotateQuery> installed(records::frmAnnotate, window);

    // Differs from the text and brush colours of every case, so a filled text background could not
    // pass for the page.
    constexpr tk::Colour kPage = 0x0000FF00;
    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    canvas.brush = tk::Brush{kPage, tk::BrushStyle::Solid};
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    probe::Read<records::Annotate>(AnnotateRecord(kAnchorX, kAnchorY, 2, kSample))->Draw(canvas);

    // Draw leaves its brush on the canvas. The style must be Clear although a colour is chosen
    // too.
    EXPECT_EQ(canvas.brush, (tk::Brush{c.brushColour, tk::BrushStyle::Clear}));
    const QRect ink = probe::InkBox(canvas, kPage);
    ASSERT_FALSE(ink.isNull());
    const tk::Colour textColour = tk::FromQRgb(tk::ToQRgb(c.fontColour)); // system colours resolved
    const int page = probe::CountPixels(canvas, kPage, ink);
    EXPECT_GT(page, 0);
    // Each pixel in the ink box must be page or text; a solid brush would add a third colour or
    // leave no page pixels.
    EXPECT_EQ(page + probe::CountPixels(canvas, textColour, ink), ink.width() * ink.height());
}

// clWindowText expects a black brush whatever it resolves to: the choice compares the font's
// colour value itself with clBlack.
INSTANTIATE_TEST_SUITE_P(FontColours, AnnotateBrush,
                         testing::Values(BrushCase{tk::clBlack, tk::clWhite}, BrushCase{tk::clRed, tk::clBlack},
                                         BrushCase{tk::clWindowText, tk::clBlack}));

} // namespace
