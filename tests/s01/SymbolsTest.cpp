// s01 symbols and export-symbol: the bitmap inspector's CSV table and library text.
#include "S01Fixture.h"
#include <QFile>

using support::Bytes;
using support::Concat;

namespace {

// Checks the two commands that read bitmap symbols out of a drawing: symbols, which lists them as
// CSV, and export-symbol, which writes one of them as library text. Each test builds a drawing
// from records, runs the command as a process and compares the complete output byte for byte,
// including the CR LF line ends. The failure tests also check that an output file is neither
// created nor changed when the command cannot finish.
const QByteArray kHeadingLine = "Name,Value,Package,Strange,\"H Flip\",\"V Flip\",Angle,Rows,Columns,Comments\r\n";

// A one-unit symbol of 3 x 2 grid units (31 x 21 pixels).
support::BitmapFields Symbol(const std::string& designation, std::uint8_t orientation)
{
    support::BitmapFields syntax;
    syntax.designation = designation;
    syntax.orientation = orientation;
    // Ten pixels per grid unit and one more for the closing edge: 3 * 10 + 1 = 31 and 2 * 10 + 1 =
    // 21.
    syntax.pictureArea = support::PictureBytes(31, 21, {"#"});
    return syntax;
}

// A header, a plain symbol, a line, and a vertically flipped symbol whose name holds a comma.
Bytes TwoSymbols()
{
    // The line record between the symbols must not produce a row or disturb the order of the rows.
    return Concat({support::HeaderRecord(0), support::BitmapRecord(Symbol("U1", 0x00)),
                   support::LineRecord(1, 1, 50, 1, 1), support::BitmapRecord(Symbol("R1,R2", 0x06))});
}

class Symbols : public S01Test {};

TEST_F(Symbols, ListsEverySymbolAsInspectedAndClosedWithOk)
{
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), TwoSymbols());
    const Outcome outcome = Run({QStringLiteral("symbols"), drawing});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    // The comma inside R1,R2 forces quotes around that name, or the row would gain a column.
    // Orientation 0x06 shows up as an X under V Flip with the angle still 0.
    EXPECT_EQ(outcome.out, kHeadingLine + "U1,PKG,VAL,0,,,0,31,21,OK\r\n"
                                          "\"R1,R2\",PKG,VAL,0,,X,0,31,21,OK\r\n");
}

TEST_F(Symbols, ACommentEndsEveryLineAsNextWouldInWindows1252)
{
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), TwoSymbols());
    const QString csv = Path(QStringLiteral("table.csv"));
    // The micro sign is given as Unicode and must arrive in the file as the single byte B5; in
    // UTF-8 it would take two bytes, C2 B5.
    const Outcome outcome = Run({QStringLiteral("symbols"), drawing, QStringLiteral("--comment"),
                                 QStringLiteral("10 \u00B5F checked"), QStringLiteral("-o"), csv});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.out.isEmpty());
    // The literal is split after \xB5 because a hex escape takes in every hex digit that follows,
    // and the F of "F checked" is one.
    EXPECT_EQ(ReadBack(csv), kHeadingLine + "U1,PKG,VAL,0,,,0,31,21,\"10 \xB5" "F checked\"\r\n"
                                            "\"R1,R2\",PKG,VAL,0,,X,0,31,21,\"10 \xB5" "F checked\"\r\n");
}

TEST_F(Symbols, ADrawingWithoutSymbolsGivesTheHeadingLineAlone)
{
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), support::HeaderRecord(0));
    EXPECT_EQ(Run({QStringLiteral("symbols"), drawing}).out, kHeadingLine);
}

TEST_F(Symbols, ADrawingThatDoesNotLoadWritesNothing)
{
    Bytes unknown(16, 0);
    unknown[0] = 0x90;
    // Two good symbols come before the unknown record, so the load fails after there was already
    // something to list.
    const QString broken = SaveDrawing(QStringLiteral("broken.s01"), Concat({TwoSymbols(), unknown}));
    const QString missing = Path(QStringLiteral("missing.s01"));
    const QString csv = Path(QStringLiteral("table.csv"));

    const Outcome brokenRun = Run({QStringLiteral("symbols"), broken, QStringLiteral("-o"), csv});
    EXPECT_EQ(brokenRun.exitCode, 1);
    // The unknown record starts where TwoSymbols ends, so that size is the offset in the message.
    // The 0x is added after toUpper, which would otherwise turn its x into a capital.
    EXPECT_EQ(brokenRun.err, QByteArray("0x") + QByteArray::number(TwoSymbols().size(), 16).toUpper().rightJustified(16, '0') +
                                 " : Type 90\n");
    EXPECT_FALSE(QFile::exists(csv));

    const Outcome missingRun = Run({QStringLiteral("symbols"), missing});
    EXPECT_EQ(missingRun.exitCode, 1);
    EXPECT_EQ(missingRun.err, "File '" + missing.toUtf8() + "' not found\n");
    EXPECT_TRUE(missingRun.out.isEmpty());
}

class ExportSymbol : public S01Test {};

TEST_F(ExportSymbol, WritesTheInspectorsLibraryTextOfTheNthSymbolReplacingTheFile)
{
    // A one-unit body of 1 x 1 grid units (11 x 11 pixels) with ink in two corners and one pin.
    support::BitmapFields syntax;
    syntax.designation = "U2";
    syntax.value = "74HC04";
    syntax.units = {support::UnitFields{1, 1, 1}};
    syntax.pictureArea = support::PictureBytes(11, 11, {"#", "", "", "", "", "", "", "", "", "", "..........#"});
    syntax.pins = {support::PinFields{1, 0x00, "1", "A", 0, 1}};
    // The symbol under test is the second one, and the line before it is a different symbol, so
    // the number 2 on the command line must count from 1.
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"),
                                        Concat({support::HeaderRecord(0), support::BitmapRecord(Symbol("U1", 0)),
                                                support::BitmapRecord(syntax)}));
    // The old file is far longer than the library text, so bytes left over from it would show in
    // the comparison.
    const QString library = SaveText(QStringLiteral("u2.lib"), QByteArray(4000, 'x'));

    const Outcome outcome = Run({QStringLiteral("export-symbol"), drawing, QStringLiteral("2"), QStringLiteral("-o"), library});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    QByteArray expected = "'U2'\r\n'74HC04'\r\n1 1 1\r\nPARTS\r\n1 1 1\r\nL1   1    'A'         IN\r\n\r\nBITMAP\r\n"
                          "{  0}#..........\r\n";
    // The row number is padded with blanks to three places, as in "{  1}" and "{ 10}".
    for (int row = 1; row < 10; ++row)
        expected += QStringLiteral("{%1}...........\r\n").arg(row, 3).toLatin1();
    expected += "{ 10}#.........#\r\n"; // the left pin, at 10 pixels down, ends on the body's edge
    EXPECT_EQ(ReadBack(library), expected);
}

// The parameter is text because it goes to the command line unchanged and also becomes part of the
// test's name.
class ExportSymbolOutOfRange : public S01Test, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExportSymbolOutOfRange, IsAFailedJobThatNamesTheSymbolCountAndWritesNothing)
{
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), TwoSymbols());
    const QString library = SaveText(QStringLiteral("keep.lib"), "kept");
    const QString number = QString::fromLatin1(GetParam());

    const Outcome outcome = Run({QStringLiteral("export-symbol"), drawing, number, QStringLiteral("-o"), library});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "Symbol " + number.toUtf8() + " not found: '" + drawing.toUtf8() + "' holds 2 bitmap symbol(s)\n");
    // The number must be checked before the output file is opened for writing, or the old content
    // would be lost.
    EXPECT_EQ(ReadBack(library), QByteArray("kept"));
}

// One past the last symbol, and 0 before the first.
INSTANTIATE_TEST_SUITE_P(Numbers, ExportSymbolOutOfRange, ::testing::Values("3", "0"),
                         [](const auto& info) { return std::string("N") + info.param; });

} // namespace
