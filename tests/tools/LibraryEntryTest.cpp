// picturesource's library entries, written from pictures made in code.
#include "ToolsFixture.h"
#include "apps/picturesource/LibraryEntry.h"

using namespace picturesource;

namespace {
// Pins down the text of a library entry byte by byte: two quoted names, a size line, a PARTS
// section and a BITMAP section with one line per pixel row. Most tests split an entry with Lines,
// which also checks the line ends, and then address lines by index: 2 is the size, 4 the parts
// line and 7 the first row. The last tests write entries to a file and compare it with the same
// entries built in memory.
constexpr QRgb kBlackPixel = 0xFF000000;

// The entry's lines without their CR LF ends.
QList<QByteArray> Lines(const QByteArray& entry)
{
    // Equal counts mean that no line feed stands without its carriage return, so the split below
    // cannot join two lines.
    EXPECT_EQ(entry.count('\n'), entry.count("\r\n")) << "a line ends without CR LF";
    EXPECT_TRUE(entry.endsWith("\r\n"));
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < entry.size()) {
        const qsizetype end = entry.indexOf("\r\n", start);
        if (end < 0)
            break;
        lines.append(entry.mid(start, end - start));
        // Steps over both CR and LF. An empty line therefore comes out as an empty element, and
        // the blank lines keep their places in the index.
        start = end + 2;
    }
    return lines;
}
} // namespace

class LibraryEntryTest : public ToolsFixture {};

TEST_F(LibraryEntryTest, WithoutPictureHasNoRows)
{
    // A null image gives zero grid units and no rows; the blank line that closes the entry follows
    // BITMAP directly.
    EXPECT_EQ(LibraryEntry(QImage(), "U1", "DIP8"), "'U1'\r\n'DIP8'\r\n0 0 1\r\nPARTS\r\n1 0 0\r\n\r\nBITMAP\r\n\r\n");
}

TEST_F(LibraryEntryTest, EmptyPackageGivesTwoQuotes)
{
    EXPECT_TRUE(LibraryEntry(QImage(), "U1", "").startsWith("'U1'\r\n''\r\n0 0 1\r\n"));
}

TEST_F(LibraryEntryTest, Picture25x11HasElevenRowsOf25Pixels)
{
    // Black at the corners and (3, 5); a colour one step from black and red stay '.'.
    const QImage picture = Picture(25, 11, {{{0, 0}, kBlackPixel}, {{24, 10}, kBlackPixel}, {{3, 5}, kBlackPixel},
                                            {{4, 5}, qRgb(1, 0, 0)}, {{5, 5}, qRgb(255, 0, 0)}});
    const QList<QByteArray> lines = Lines(LibraryEntry(picture, "NAME", "PKG"));
    // Seven lines come before the rows, then 11 rows, then the closing blank line.
    ASSERT_EQ(lines.size(), 7 + 11 + 1);
    // (25 - 1) / 10 is 2 and (11 - 1) / 10 is 1. The same two units come first here and last in
    // the PARTS line.
    EXPECT_EQ(lines[2], "2 1 1");
    EXPECT_EQ(lines[3], "PARTS");
    EXPECT_EQ(lines[4], "1 2 1");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "BITMAP");
    // Row numbers are padded with blanks to three places, so the pixels of rows 0 to 999 start in
    // the same column.
    EXPECT_EQ(lines[7], "{  0}#........................");
    EXPECT_EQ(lines[12], "{  5}...#.....................");
    EXPECT_EQ(lines[16], "{  9}.........................");
    EXPECT_EQ(lines[17], "{ 10}........................#");
    EXPECT_EQ(lines[18], "");
}

struct GridCase {
    int width, height;
    QByteArray sizeLine, partsLine;
};

void PrintTo(const GridCase& c, std::ostream* os)
{
    *os << "library grid of a " << c.width << " x " << c.height << " picture";
}

class LibraryGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(LibraryGrid, GridUnitsAreSidesMinusOneOverTen)
{
    const QImage picture = Picture(GetParam().width, GetParam().height);
    const QList<QByteArray> lines = Lines(LibraryEntry(picture, "N", "P"));
    EXPECT_EQ(lines[2], GetParam().sizeLine);
    EXPECT_EQ(lines[4], GetParam().partsLine);
    // The seven lines before the rows and the blank one after them do not depend on the picture.
    EXPECT_EQ(lines.size(), 8 + GetParam().height);
}

// Sides of 10 and 11 lie on either side of a step: 9 / 10 is 0 and 10 / 10 is 1. The 31 x 21 case
// has unequal units, so swapped sides would show.
INSTANTIATE_TEST_SUITE_P(LibraryEntryTest, LibraryGrid,
                         ::testing::Values(GridCase{10, 10, "0 0 1", "1 0 0"}, GridCase{11, 11, "1 1 1", "1 1 1"},
                                           GridCase{1, 1, "0 0 1", "1 0 0"}, GridCase{31, 21, "3 2 1", "1 3 2"}));

TEST_F(LibraryEntryTest, RowNumbersOf1000AndMoreKeepAllDigits)
{
    const QList<QByteArray> lines = Lines(LibraryEntry(Picture(1, 1001, {{{0, 1000}, kBlackPixel}}), "N", "P"));
    // 999 is the last number that fills the three places exactly; the next row's line grows by one
    // character instead of losing a digit.
    EXPECT_EQ(lines[7 + 999], "{999}.");
    EXPECT_EQ(lines[7 + 1000], "{1000}#");
}

TEST_F(LibraryEntryTest, NameAndPackageAreWrittenAsTheirBytes)
{
    // Quotes inside a name are neither doubled nor escaped, and the byte E9 is written as it is,
    // not as UTF-8.
    EXPECT_TRUE(LibraryEntry(QImage(), "R\xE9 'x'", "a,b").startsWith("'R\xE9 'x''\r\n'a,b'\r\n"));
}

TEST_F(LibraryEntryTest, TwoEntriesFollowEachOtherInOneFile)
{
    const QString library = Path("parts.lib");
    // The old content shows that entries are added at the end and that what stood in the file
    // stays unchanged.
    support::WriteFile(library, {'O', 'L', 'D', '\r', '\n'});
    const QImage picture = Picture(11, 11, {{{5, 5}, kBlackPixel}});
    AddToLibrary(library, picture, "FIRST", "P1");
    AddToLibrary(library, picture, "SECOND", "P2");
    EXPECT_EQ(ReadBack(library), "OLD\r\n" + LibraryEntry(picture, "FIRST", "P1") + LibraryEntry(picture, "SECOND", "P2"));
}

TEST_F(LibraryEntryTest, MissingLibraryIsCreated)
{
    const QString library = Path("new.lib");
    AddToLibrary(library, QImage(), "N", "P");
    EXPECT_EQ(ReadBack(library), LibraryEntry(QImage(), "N", "P"));
}
