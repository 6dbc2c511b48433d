/*
 * Checks the texts that describe a symbol: the comma-separated heading and symbol line, the name
 * of the table file and the library text with its dot picture. A test fills a set of record
 * fields, usually from a body with one ink pixel, and ReadSymbol turns them into the symbol that
 * SymbolLine or LibraryText is given. Library text is then cut at its CR LF line ends, so that
 * tests can compare single lines by index. The expected strings are written out in full because
 * spacing, quoting and empty columns are part of the format.
 */
#include "tests/support/SymbolFixtures.h"
#include "bmpdebug/SymbolReport.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

using namespace bmpdebug;
using viewertest::BodyWithInkAt;
using viewertest::ReadSymbol;

// A last piece without CR LF fails the test but does not stop it, and is left out of the result.
// An empty line is kept as an empty string, which the tests need to find the blank line before
// BITMAP.
std::vector<std::string> SplitCrLfLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(InspectorText, HeadingLineQuotesTheTwoHeadingsWithABlank)
{
    EXPECT_EQ(HeadingLine(), "Name,Value,Package,Strange,\"H Flip\",\"V Flip\",Angle,Rows,Columns,Comments");
}

struct LineCase {
    const char* what;
    support::BitmapFields fields;
    std::string ending;
    std::string expected;
};

// Starts from the common body on each call, so a case states just the fields in which it differs
// and cannot affect another case.
support::BitmapFields With(std::function<void(support::BitmapFields&)> change)
{
    support::BitmapFields fields = BodyWithInkAt(0, 0);
    change(fields);
    return fields;
}

TEST(InspectorText, SymbolLinesPairValueWithPackageAndQuoteWhatNeedsIt)
{
    // Orientation 0x06 is a half turn on top of the flip in 0x05, which equals a vertical flip,
    // hence angle 0. A quarter turn swaps 31,21 to 21,31. Lead byte 0xC8 is printed in decimal as
    // 200. The literal for byte 0xB5 is split before the F, which would otherwise be read as
    // another hex digit.
    const std::vector<LineCase> cases = {
        {"plain symbol ended by OK", With([](auto&) {}), "OK", "U1,PKG,VAL,0,,,0,31,21,OK"},
        {"orientation 0x06 reads as a vertical flip", With([](auto& s) { s.orientation = 0x06; }), "OK",
         "U1,PKG,VAL,0,,X,0,31,21,OK"},
        {"orientation 0x05: quarter turn with horizontal flip", With([](auto& s) { s.orientation = 0x05; }), "",
         "U1,PKG,VAL,0,X,,1,21,31,"},
        {"designation with a comma and a comment with a quote",
         With([](auto& s) { s.designation = "R1,R2"; }), "say \"hi\"",
         "\"R1,R2\",PKG,VAL,0,,,0,31,21,\"say \"\"hi\"\"\""},
        {"second unit of two carries its letter",
         With([](auto& s) {
             s.designation = "U3";
             s.units = {support::UnitFields{}, support::UnitFields{}};
             // Units count from 1, so unit 2 gives the letter B; the symbols with one unit above
             // show no letter.
             s.currentUnit = 2;
         }),
         "OK", "U3:B,PKG,VAL,0,,,0,31,21,OK"},
        {"lead byte shows under Strange",
         With([](auto& s) { s.pictureArea = support::PictureBytes(31, 21, {}, 0xC8); }), "OK",
         "U1,PKG,VAL,200,,,0,31,21,OK"},
        {"Windows-1252 bytes stay as they are", With([](auto& s) { s.value = "10\xB5" "F"; }), "OK",
         "U1,PKG,10\xB5" "F,0,,,0,31,21,OK"},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(SymbolLine(*ReadSymbol(c.fields), c.ending), c.expected) << c.what;
}

TEST(InspectorText, TableFileNameReplacesOrAddsTheExtension)
{
    EXPECT_EQ(TableFileName(QStringLiteral("Form1")), QStringLiteral("Form1.csv"));
    EXPECT_EQ(TableFileName(QStringLiteral("sheet1.s01")), QStringLiteral("sheet1.csv"));
    EXPECT_EQ(TableFileName(QStringLiteral("Append Bitmap")), QStringLiteral("Append Bitmap.csv"));
    // Just the part after the last dot is replaced, so a dot inside the name survives.
    EXPECT_EQ(TableFileName(QStringLiteral("my.sheet.s01")), QStringLiteral("my.sheet.csv"));
}

TEST(InspectorText, LibraryTextOfAnUnturnedBodyMarksItsInkPixel)
{
    support::BitmapFields fields = BodyWithInkAt(4, 2);
    fields.designation = "U7";
    fields.value = "74HC00";
    fields.pins = {support::PinFields{1, 0x00, "1", "CLK", 0, 1}};
    const std::vector<std::string> lines = SplitCrLfLines(LibraryText(*ReadSymbol(fields)));

    // The size 3 by 2 fits the picture of 31 by 21 pixels: ten pixels a step and one more for the
    // closing edge.
    const std::vector<std::string> head = {"'U7'", "'74HC00'", "3 2 1", "PARTS", "1 3 2",
                                           "L1   1    'CLK'         IN", "", "BITMAP"};
    // Must stop the test on a mismatch, since the lines below are read by index.
    ASSERT_EQ(lines.size(), head.size() + 21);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
    EXPECT_EQ(lines[head.size()], "{  0}" + std::string(31, '.'));
    // Rows and columns count from 0: four dots, the ink at column 4 and 26 dots make 31 pixels.
    EXPECT_EQ(lines[head.size() + 2], "{  2}...." "#" + std::string(26, '.'));
    EXPECT_EQ(lines.back(), "{ 20}" + std::string(31, '.'));
}

TEST(InspectorText, LibraryTextOfAQuarterTurnUsesTheDisplayedOrientation)
{
    support::BitmapFields fields = BodyWithInkAt(0, 0);
    fields.orientation = 0x01;
    const std::vector<std::string> lines = SplitCrLfLines(LibraryText(*ReadSymbol(fields)));

    // Without pins the head is one line shorter than above, and the turned body has 31 rows of 21
    // pixels.
    ASSERT_EQ(lines.size(), 7u + 31u);
    EXPECT_EQ(lines[2], "2 3 1");
    EXPECT_EQ(lines[4], "1 2 3");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "BITMAP");
    for (std::size_t i = 7; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 5u + 21u) << "row " << i - 7;
    // Body pixel (0, 0) turns a quarter anticlockwise to the bottom-left corner.
    EXPECT_EQ(lines.back(), "{ 30}#" + std::string(20, '.'));
}

TEST(InspectorText, LibraryTextListsThePinsOfEveryUnit)
{
    support::BitmapFields fields = BodyWithInkAt(0, 0);
    fields.units = {support::UnitFields{}, support::UnitFields{}};
    // The second value sets the printed kind: 0x10 gives OUT and 0x50 gives Pwr, where 0x00 gave
    // IN above.
    fields.pins = {support::PinFields{1, 0x10, "1", "A", 0, 1}, support::PinFields{2, 0x50, "14", "VCC", 3, 2}};
    const std::vector<std::string> lines = SplitCrLfLines(LibraryText(*ReadSymbol(fields)));

    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[5], "L1   1    'A'         OUT");
    EXPECT_EQ(lines[6], "T2   14    'VCC'         Pwr");
    EXPECT_EQ(lines[7], "");
}

} // namespace
