// recorddump's walk and CSV listing, on drawings built byte by byte.
#include "ToolsFixture.h"
#include "apps/recorddump/RecordWalk.h"
#include "toolkit/FileIO.h"
#include "toolkit/FileWindow.h"
#include <QByteArray>
#include <QTemporaryDir>

using namespace recorddump;
using support::BitmapRecord;
using support::BitmapFields;
using support::Bytes;
using support::Concat;

namespace {

// Checks that a drawing's bytes turn into the expected CSV lines, preview figures and list of
// block types. Each test joins records from the support builders into one byte string, or writes
// them to a temporary file, and runs the walk over it. The resulting Listing carries three
// outputs: csvLines, with the column titles in front, figures as variants, and blockTypes. Offsets
// in the expected lines are hexadecimal positions in the joined bytes, so changing a record's size
// or place shifts them. Parameterised suites cover the field rules, and the closing test compares
// memory, file and direct CSV output.
const QByteArray kHeaderLine =
    "Des,\"Bmp X  Y\",A,Val,\"B/r Rows\",B,Que1,\"Des X Y\",\"Val X Y\",Que2,C,Pins,Que3,Pkg,Offset\r\n";

// The span only borrows the bytes. Many tests pass a temporary and read the listing after it is
// gone, so a Listing has to own all that it holds.
Listing Walk(const Bytes& drawing) { return WalkDrawing(std::span<const std::uint8_t>(drawing)); }

QByteArray Csv(const Bytes& drawing) { return CsvBytes(Walk(drawing)); }

// A one-unit symbol 3 x 2 grid units: 64-byte head, one unit block, 96 bytes of picture area
// (4 bytes per row x 21 rows), so 176 bytes in all.
BitmapFields Symbol(const std::string& designation)
{
    // Only the fields named here differ from the builder's defaults. The VAL and PKG in the
    // expected lines are defaults, and orientation 0x05 comes back as "05 00" in the Que1 column.
    BitmapFields fields;
    fields.designation = designation;
    fields.posX = 120;
    fields.posY = 340;
    fields.orientation = 0x05;
    fields.desigX = 5;
    fields.desigY = 6;
    fields.valueX = 7;
    fields.valueY = 8;
    return fields;
}

// Picks the figures of one variant type, in listing order. They are copied out, so the result
// stays valid when the argument is a temporary, as in FiguresOf<DotFigure>(Walk(...)).
template <class T>
std::vector<T> FiguresOf(const Listing& listing)
{
    std::vector<T> found;
    for (const Figure& figure : listing.figures)
        if (const T* wanted = std::get_if<T>(&figure))
            found.push_back(*wanted);
    return found;
}

} // namespace

TEST(RecordWalk, DrawingWithoutBitmapsGivesTheHeaderLineAlone)
{
    // One record of each kind that gives no CSV line. The annotate and doc box carry text, which
    // must not reach the listing either.
    const Bytes drawing = Concat({support::HeaderRecord(0), support::LineRecord(1, 2, 3, 4, 1),
                                  support::JunctionRecord(5, 6), support::AnnotateRecord(7, 8, 1, "TEXT"),
                                  support::DocBoxRecord(0, 0, 50, 50, "A\r\n"), support::Record0x40(),
                                  support::Mod0x60Record(9, 9, 3)});
    EXPECT_EQ(Csv(drawing), kHeaderLine);
}

TEST(RecordWalk, EmptyFileGivesTheHeaderLineAlone)
{
    EXPECT_EQ(Csv({}), kHeaderLine);
    EXPECT_TRUE(Walk({}).blockTypes.empty());
}

TEST(RecordWalk, BitmapHeadFieldsAreListedFieldByField)
{
    const Bytes drawing = Concat({support::HeaderRecord(0), BitmapRecord(Symbol("U1"))});
    // Fixes the layout that the expected offset rests on: the header record takes 16 bytes, so the
    // symbol starts at 16, listed as '0010.
    ASSERT_EQ(drawing.size(), 16u + 176u);
    EXPECT_EQ(Csv(drawing), kHeaderLine + "U1,\"120 340\",A,VAL,\"4 21\",B,\"05 00\",\"5 6\",\"7 8\","
                                          "\"01 01 03 02 03\",C,0,\"02 02 00\",PKG,'0010\r\n");
}

TEST(RecordWalk, EmptyTextsAreListedAsUndefAndNotDrawn)
{
    BitmapFields fields;
    fields.designation = fields.value = fields.package = "";
    // No header record goes in front here, so the symbol's offset is '0000.
    const Listing listing = Walk(BitmapRecord(fields));
    ASSERT_EQ(listing.csvLines.size(), 2u);
    EXPECT_EQ(listing.csvLines[1], "<undef>,\"100 100\",A,<undef>,\"4 21\",B,\"00 00\",\"0 0\",\"0 0\","
                                   "\"01 01 03 02 03\",C,0,\"02 02 00\",<undef>,'0000");
    EXPECT_TRUE(FiguresOf<SymbolTextFigure>(listing).empty());
}

TEST(RecordWalk, BitmapTextsAreDrawnAtTheirAnchors)
{
    // The value's anchor (7, 8) stays set although its text is emptied below. A wrongly drawn
    // value would therefore show up as a second figure.
    BitmapFields fields = Symbol("U1");
    fields.value = "";
    const std::vector<SymbolTextFigure> texts = FiguresOf<SymbolTextFigure>(Walk(BitmapRecord(fields)));
    ASSERT_EQ(texts.size(), 1u); // the empty value is not drawn
    // The anchor comes out as the head stores it, 5 and 6, without the symbol's position 120, 340
    // added.
    EXPECT_EQ(texts[0].x, 5);
    EXPECT_EQ(texts[0].y, 6);
    EXPECT_EQ(texts[0].text, "U1");
}

TEST(RecordWalk, SecondOfTwoAdjacentBitmapsNamesTheFirstAndItsLength)
{
    const Bytes first = BitmapRecord(Symbol("U1"));
    const Bytes second = BitmapRecord(Symbol("R 2"));
    const Listing listing = Walk(Concat({support::HeaderRecord(0), first, second}));
    ASSERT_EQ(listing.csvLines.size(), 3u);
    // 0xB0 is 176, the length that the second symbol's line reports for the first. Its own offset
    // is 16 + 176 = 192, listed as '00C0.
    EXPECT_EQ(first.size(), 0xB0u);
    EXPECT_EQ(listing.csvLines[2], "\"R 2\",\"120 340\",A,VAL,\"4 21\",B,\"05 00\",\"5 6\",\"7 8\","
                                   "\"01 01 03 02 03\",C,0,\"02 02 00\",PKG,'00C0,U1:00B0");
}

TEST(RecordWalk, DistanceFieldQuotesAPreviousDesignationWithABlank)
{
    // Three symbols of 176 bytes start at 0, 0xB0 and 0x160. Each later line names the symbol
    // before it, with the distance between the two starts.
    const Listing listing = Walk(Concat({BitmapRecord(Symbol("R 2")), BitmapRecord(Symbol("U1")),
                                         BitmapRecord(Symbol(""))}));
    ASSERT_EQ(listing.csvLines.size(), 4u);
    // The whole name-and-distance field is quoted because of the blank in "R 2". The next line
    // names U1 and needs no quotes.
    EXPECT_TRUE(listing.csvLines[2].ends_with(",'00B0,\"R 2:00B0\"")) << listing.csvLines[2];
    EXPECT_TRUE(listing.csvLines[3].starts_with("<undef>,")) << listing.csvLines[3];
    EXPECT_TRUE(listing.csvLines[3].ends_with(",'0160,U1:00B0")) << listing.csvLines[3];
}

// The Des field as the length byte and the ten characters behind it give it.
struct DesCase {
    std::string name;
    Bytes field; // offsets 1 to 11 of the head
    std::string listed;
};

// GoogleTest finds this function by argument lookup and uses it to print the parameter. Without it
// a failure would show the struct as raw bytes.
void PrintTo(const DesCase& c, std::ostream* os) { *os << "designation field " << c.name; }

class DesignationField : public ::testing::TestWithParam<DesCase> {};

TEST_P(DesignationField, IsListedAsItsBytesSay)
{
    Bytes record = BitmapRecord(Symbol("U1"));
    // Clears the length byte and all ten characters, bytes 1 to 11, so that nothing of "U1" is
    // left behind a shorter field.
    std::fill(record.begin() + 1, record.begin() + 12, 0);
    // A field may have at most 11 bytes, as the longest case does. A longer one would overwrite
    // the head from byte 12 on.
    std::copy(GetParam().field.begin(), GetParam().field.end(), record.begin() + 1);
    const Listing listing = Walk(record);
    ASSERT_EQ(listing.csvLines.size(), 2u);
    // The position column is part of the comparison to pin down where the name ends. Otherwise "A"
    // would also match a longer name, and an empty name would match anything.
    EXPECT_TRUE(listing.csvLines[1].starts_with(GetParam().listed + ",\"120 340\",")) << listing.csvLines[1];
}

// The length byte alone decides about <undef>: length 0 gives it even with an X behind, while
// length 2 with a leading zero byte gives an empty field. A blank, comma, quote or control
// character brings quotes around the field, and a quote inside is doubled. The literal "\xE9" "A"
// is split because A is a hexadecimal digit and would otherwise join the escape.
INSTANTIATE_TEST_SUITE_P(
    RecordWalk, DesignationField,
    ::testing::Values(DesCase{"Empty", {0, 'X'}, "<undef>"},
                      DesCase{"Plain", {2, 'U', '7'}, "U7"},
                      DesCase{"Blank", {3, 'U', ' ', '1'}, "\"U 1\""},
                      DesCase{"Comma", {3, 'R', ',', '2'}, "\"R,2\""},
                      DesCase{"Quote", {3, 'Q', '"', '3'}, "\"Q\"\"3\""},
                      DesCase{"Control", {3, 'T', '\t', '4'}, "\"T\t4\""},
                      DesCase{"Windows1252", {2, 0xE9, 'A'}, "\xE9" "A"},
                      DesCase{"ZeroEndsText", {3, 'A', 0, 'B'}, "A"},
                      DesCase{"LeadingZeroIsEmptyNotUndef", {2, 0, 'B'}, ""},
                      DesCase{"LengthAboveFieldIsLimitedToTen",
                              {0xFF, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}, "ABCDEFGHIJ"}),
    [](const auto& info) { return info.param.name; });

// The marker byte A (byte 16 of the head) is listed as one character, in the third field.
struct MarkerCase {
    std::string name;
    std::uint8_t marker;
    std::string listed;
};

class MarkerField : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerField, IsQuotedForABlankACommaAQuoteOrAControlCharacterButNotForAZeroByte)
{
    // Byte 16 is overwritten in the finished record, so the rest of the head stays as Symbol made
    // it.
    Bytes record = BitmapRecord(Symbol("U1"));
    record[16] = GetParam().marker;
    const Listing listing = Walk(record);
    ASSERT_EQ(listing.csvLines.size(), 2u);
    // Built as std::string, so the zero byte of the first case takes part in the comparison
    // instead of ending the text.
    const std::string start = "U1,\"120 340\"," + GetParam().listed + ",";
    EXPECT_TRUE(listing.csvLines[1].starts_with(start)) << listing.csvLines[1];
}

// 0x01 and 0x1F are the ends of the quoted control range, with the zero byte just below it left
// bare. The zero case needs std::string(1, '\0'), since a plain literal would give an empty
// string. A quote becomes four: two around it and two for the doubled character.
INSTANTIATE_TEST_SUITE_P(
    RecordWalk, MarkerField,
    ::testing::Values(MarkerCase{"Zero", 0x00, std::string(1, '\0')},
                      MarkerCase{"ControlOne", 0x01, "\"\x01\""},
                      MarkerCase{"Control31", 0x1F, "\"\x1F\""},
                      MarkerCase{"Blank", 0x20, "\" \""},
                      MarkerCase{"Quote", '"', "\"\"\"\""},
                      MarkerCase{"Comma", ',', "\",\""},
                      MarkerCase{"Letter", 'A', "A"}),
    [](const auto& info) { return info.param.name; });

TEST(RecordWalk, TrailingBytesOfALengthNotAMultipleOf16AreNotHandled)
{
    const Bytes whole = Concat({support::HeaderRecord(0), BitmapRecord(Symbol("U1"))});
    // 15 bytes are one short of a block. The first is 0x70, the type byte of a symbol, so a walk
    // that took the rest for a record would try to list it.
    Bytes trailing(15, 0);
    trailing[0] = 0x70;
    const Listing listing = Walk(Concat({whole, trailing}));
    EXPECT_EQ(CsvBytes(listing), Csv(whole));
    EXPECT_EQ(listing.blockTypes, (std::vector<std::uint8_t>{0x00, 0x70, 0x01})); // 0x01: the unit block
}

TEST(RecordWalk, BlocksInsideABitmapRecordAreTakenForRecords)
{
    // The picture area's second block starts a copy of another symbol's head, and the pin's
    // unit number 0x20 makes its block look like a junction.
    const Bytes inner = BitmapRecord(Symbol("IN"));
    // Takes the 64-byte head alone, without the unit block and picture area that follow it in a
    // whole symbol.
    const Bytes innerHead(inner.begin(), inner.begin() + 64);
    BitmapFields fields = Symbol("U1");
    support::PinFields pin;
    pin.unit = 0x20;
    fields.pins = {pin};
    fields.bytesPerRow = 16;
    fields.rows = 5;
    // 16 bytes per row x 5 rows make 80 bytes: one zero block and the 64-byte head. The picture
    // area starts at 64 + 16 + 16 = 96, so the inner head lies at 112, listed as '0070.
    fields.pictureArea = Concat({Bytes(16, 0), innerHead});
    const Bytes record = BitmapRecord(fields);
    ASSERT_EQ(record.size(), 64u + 16u + 16u + 80u);

    const Listing listing = Walk(record);
    ASSERT_EQ(listing.csvLines.size(), 3u);
    EXPECT_TRUE(listing.csvLines[2].starts_with("IN,")) << listing.csvLines[2];
    EXPECT_TRUE(listing.csvLines[2].ends_with(",'0070,U1:0070")) << listing.csvLines[2];
    // The dot comes from the pin's block, whose first byte is 0x20.
    EXPECT_EQ(FiguresOf<DotFigure>(listing).size(), 1u);
    // The walk passes over the 64-byte head in one step but goes through what follows block by
    // block. It meets 0x70 at 0, the unit block 0x01 at 64, the pin 0x20 at 80 and the zero block
    // at 96. The inner head's 0x70 is already in the list.
    EXPECT_EQ(listing.blockTypes, (std::vector<std::uint8_t>{0x70, 0x01, 0x20, 0x00}));
}

TEST(RecordWalk, BlockTypesAreDistinctInOrderOfFirstAppearance)
{
    // The second line record and second header add no new type. The annotate's byte 16 is 0x99,
    // which must stay out of the list because the walk steps over both blocks of that record.
    const Bytes drawing = Concat({support::HeaderRecord(0), support::LineRecord(0, 0, 1, 1, 1), support::Record0x40(),
                                  support::LineRecord(0, 0, 1, 1, 2), support::HeaderRecord(1),
                                  support::AnnotateRecord(0, 0, 0, "A", std::nullopt, 0x99)});
    EXPECT_EQ(Walk(drawing).blockTypes, (std::vector<std::uint8_t>{0x00, 0x10, 0x40, 0x30}));
}

TEST(RecordWalk, BitmapHeadCutShortIsNotListedAndNothingPastTheEndIsRead)
{
    const Bytes whole = BitmapRecord(Symbol("U1"));
    // 48 bytes are three full blocks, so what rules this symbol out is the missing end of its
    // 64-byte head, not an odd length.
    const Bytes cut(whole.begin(), whole.begin() + 48);
    const Listing listing = Walk(Concat({support::HeaderRecord(0), whole, cut}));
    ASSERT_EQ(listing.csvLines.size(), 2u);
    EXPECT_TRUE(listing.csvLines[1].ends_with("'0010"));
}

TEST(RecordWalk, AnnotateAndDocBoxCutShortEndTheWalk)
{
    const Bytes annotate = support::AnnotateRecord(10, 10, 0, "TEXT");
    // Half of the 32-byte annotate is left. The junction in front shows that figures found before
    // the cut are kept.
    const Listing cutAnnotate =
        Walk(Concat({support::JunctionRecord(1, 1), Bytes(annotate.begin(), annotate.begin() + 16)}));
    EXPECT_EQ(cutAnnotate.figures.size(), 1u);

    // The text already holds a finished line, yet a doc box that is cut short gives no figure at
    // all.
    const Listing cutDocBox = Walk(Concat({support::JunctionRecord(1, 1), support::DocBoxRecord(0, 0, 9, 9, "A\r", 3)}));
    EXPECT_EQ(cutDocBox.figures.size(), 1u);
    EXPECT_TRUE(FiguresOf<DocBoxFigure>(cutDocBox).empty());
}

TEST(RecordWalk, LinesJunctionsAndDocBoxesGiveTheirFigures)
{
    const Bytes drawing = Concat({support::LineRecord(10, 20, 300, 400, 0x40), support::JunctionRecord(500, 600),
                                  support::DocBoxRecord(1, 2, 3, 4, "AB\r\nCD\r\nEF")});
    const Listing listing = Walk(drawing);
    // Figures stand in the order of their records. The size check has to come before the indexing
    // below.
    ASSERT_EQ(listing.figures.size(), 3u);
    // std::get throws when the figure is of another type, which fails the test. The references
    // point into listing and are valid as long as it lives.
    const auto& line = std::get<LineFigure>(listing.figures[0]);
    EXPECT_EQ((std::vector<int>{line.x1, line.y1, line.x2, line.y2, line.kind}), (std::vector<int>{10, 20, 300, 400, 0x40}));
    const auto& dot = std::get<DotFigure>(listing.figures[1]);
    EXPECT_EQ(dot.x, 500);
    EXPECT_EQ(dot.y, 600);
    const auto& box = std::get<DocBoxFigure>(listing.figures[2]);
    EXPECT_EQ((std::vector<int>{box.x1, box.y1, box.x2, box.y2}), (std::vector<int>{1, 2, 3, 4}));
    // "EF" has no carriage return behind it, so it does not become a line.
    EXPECT_EQ(box.lines, (std::vector<std::string>{"AB", "CD"}));
}

struct DocBoxTextCase {
    std::string name;
    std::string text;
    std::vector<std::string> lines;
};

void PrintTo(const DocBoxTextCase& c, std::ostream* os) { *os << "doc box text " << c.name; }

class DocBoxText : public ::testing::TestWithParam<DocBoxTextCase> {};

TEST_P(DocBoxText, LinesEndAtCarriageReturns)
{
    const auto boxes = FiguresOf<DocBoxFigure>(Walk(support::DocBoxRecord(0, 0, 9, 9, GetParam().text)));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].lines, GetParam().lines);
}

// HighBitReturn uses 0x8D, a carriage return (0x0D) with the top bit set, which ends a line too.
// ZeroEndsLine passes its length 4 explicitly, since the text would otherwise stop at the embedded
// zero.
INSTANTIATE_TEST_SUITE_P(
    RecordWalk, DocBoxText,
    ::testing::Values(DocBoxTextCase{"CrLf", "AB\r\nCD\r\n", {"AB", "CD"}},
                      DocBoxTextCase{"TextAfterLastReturnIsNotDrawn", "AB\r\nCD", {"AB"}},
                      DocBoxTextCase{"HighBitReturn", "A\x8D\nB\r", {"A", "B"}},
                      // Without a line feed the line start stays put: the first text again.
                      DocBoxTextCase{"ReturnWithoutLineFeed", "ONE\rTWO\r", {"ONE", "ONE"}},
                      DocBoxTextCase{"ZeroEndsLine", std::string("X\0Y\r", 4), {"X"}},
                      DocBoxTextCase{"EmptyLine", "\r\nB\r", {"", "B"}}),
    [](const auto& info) { return info.param.name; });

struct AnnotateCase {
    std::string name;
    std::uint8_t sizeIndex;
    std::string text;
    // Without a value the builder sets the length byte itself. A value overrides it, so that
    // length and text can disagree.
    std::optional<std::uint8_t> lengthByte;
    int pointSize;
    std::string shown;
};

void PrintTo(const AnnotateCase& c, std::ostream* os) { *os << "annotate " << c.name; }

class AnnotateText : public ::testing::TestWithParam<AnnotateCase> {};

TEST_P(AnnotateText, TakesItsSizeAndCharacters)
{
    const AnnotateCase& c = GetParam();
    // The last argument goes into byte 16. A 'Z' in the result would mean that this byte was read
    // as a character.
    const auto texts = FiguresOf<AnnotateFigure>(Walk(support::AnnotateRecord(30, 40, c.sizeIndex, c.text, c.lengthByte, 'Z')));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x, 30);
    EXPECT_EQ(texts[0].y, 40);
    EXPECT_EQ(texts[0].pointSize, c.pointSize);
    EXPECT_EQ(texts[0].text, c.shown);
}

// Size indices 0 to 4 give 6, 8, 10, 16 and 19 points, and 5, the first index outside, falls back
// to 6. The length byte cuts the text: 3 leaves "ABC", while 0xFF is limited to 22, just the
// number of letters given.
INSTANTIATE_TEST_SUITE_P(
    RecordWalk, AnnotateText,
    ::testing::Values(AnnotateCase{"Size0", 0, "Hi", std::nullopt, 6, "Hi"},
                      AnnotateCase{"Size1", 1, "Hi", std::nullopt, 8, "Hi"},
                      AnnotateCase{"Size2", 2, "Hi", std::nullopt, 10, "Hi"},
                      AnnotateCase{"Size3", 3, "Hi", std::nullopt, 16, "Hi"},
                      AnnotateCase{"Size4", 4, "Hi", std::nullopt, 19, "Hi"},
                      AnnotateCase{"SizeOutsideTableUsesSize0", 5, "Hi", std::nullopt, 6, "Hi"},
                      // Byte 16 ('Z') starts the second block and is never part of the text.
                      AnnotateCase{"SpansBothBlocks", 0, "ABCDEFGHIJ", std::nullopt, 6, "ABCDEFGHIJ"},
                      AnnotateCase{"ShorterLengthCuts", 0, "ABCDEFGHIJ", 3, 6, "ABC"},
                      AnnotateCase{"LengthAbove22IsLimited", 0, "ABCDEFGHIJKLMNOPQRSTUV", 0xFF, 6,
                                   "ABCDEFGHIJKLMNOPQRSTUV"}),
    [](const auto& info) { return info.param.name; });

TEST(RecordWalk, CsvFileEndsEveryLineWithCrLf)
{
    const Listing listing = Walk(Concat({BitmapRecord(Symbol("U1")), BitmapRecord(Symbol("U2"))}));
    const QByteArray csv = CsvBytes(listing);
    // Three lines: the column titles and two symbols. The equal count of '\n' below shows that no
    // line feed stands without its carriage return.
    EXPECT_EQ(csv.count("\r\n"), 3);
    EXPECT_EQ(csv.count('\n'), 3);
    EXPECT_TRUE(csv.endsWith("\r\n"));
}

// A drawing several read pieces long, its 176-byte symbols and 32-byte notes across the
// pieces' ends and a head cut short at its end: read from the file piece by piece, it is
// listed as from memory.
TEST(RecordWalk, FileReadPieceByPieceIsListedAsWhole)
{
    Bytes drawing = support::HeaderRecord(0);
    // Notes and symbols alternate, 32 + 176 = 208 bytes a pair. The size is checked before each
    // append, so the drawing reaches at least two pieces. The number in each name makes a lost or
    // swapped symbol visible.
    for (int i = 0; drawing.size() < 2 * tk::FileWindow::kPieceSize; ++i) {
        const Bytes record = i % 2 ? BitmapRecord(Symbol("U" + std::to_string(i))) : support::AnnotateRecord(1, 2, 0, "NOTE");
        drawing.insert(drawing.end(), record.begin(), record.end());
    }
    const Bytes head = BitmapRecord(Symbol("CUT"));
    drawing.insert(drawing.end(), head.begin(), head.begin() + 48);
    QTemporaryDir dir;
    const QString path = dir.filePath("pieces.s01");
    support::WriteFile(path, drawing);

    tk::FileWindow file(path);
    const Listing fromFile = WalkDrawingFile(file);
    const Listing fromMemory = Walk(drawing);
    // Guards the comparisons below against passing on two nearly empty listings.
    EXPECT_GT(fromFile.csvLines.size(), 1000u);
    EXPECT_EQ(CsvBytes(fromFile), CsvBytes(fromMemory));
    EXPECT_EQ(fromFile.blockTypes, fromMemory.blockTypes);
    EXPECT_EQ(fromFile.figures.size(), fromMemory.figures.size());

    // Written as the lines are made, the CSV file holds the same bytes; no line is kept.
    tk::FileWindow again(path);
    // Walks the file again from a fresh window and writes the lines straight to the CSV file. The
    // file must still match CsvBytes, titles and line ends included.
    const Listing written = WalkDrawingIntoCsv(again, dir.filePath("pieces.csv"), PreviewFigures::Skip);
    EXPECT_TRUE(written.csvLines.empty());
    EXPECT_EQ(tk::ReadWholeFile(dir.filePath("pieces.csv")), CsvBytes(fromMemory));
}
