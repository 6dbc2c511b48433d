// s01 split: the viewer's load in export mode, drawing by drawing.
#include "S01Fixture.h"
#include <QDir>
#include <QFile>

using support::Bytes;
using support::Concat;

namespace {

// Runs the split command as a process on drawings assembled record by record, and checks the files
// it leaves, its error text and its exit status. Each test saves its drawings in the fixture's
// temporary directory, runs the command on their full paths and reads the results back through
// SplitFile. The results lie in a directory named after the drawing without its extension, with
// one file per record type, and the expected bytes are built from the same record values that went
// into the drawing.
class Split : public S01Test {
protected:
    // `drawingDir` is relative to the temporary directory: "sheet" and "Line" read sheet/Line.s01.
    Bytes SplitFile(const QString& drawingDir, const char* type) const
    {
        return support::ReadFile(Path(drawingDir + QLatin1Char('/') + QLatin1String(type) + QStringLiteral(".s01")));
    }
};

// Two headers built from different values, so that a comparison shows which of them reached a file
// and in which order.
const Bytes kHeaderA4 = support::HeaderRecord(0);
const Bytes kHeaderB = support::HeaderRecord(6);

TEST_F(Split, EveryRecordGoesToTheFileOfItsTypeByteForByte)
{
    const Bytes line1 = support::LineRecord(10, 20, 300, 20, 1);
    const Bytes junction = support::JunctionRecord(300, 20);
    const Bytes annotate = support::AnnotateRecord(40, 50, 2, "R\xE9sistance");
    const Bytes docBox = support::DocBoxRecord(600, 500, 1000, 700, "Title\r\nSheet 1\r\n");
    support::BitmapFields syntax;
    syntax.pins = {support::PinFields{1, 0x10, "1", "OUT", 2, 1}};
    const Bytes symbol = support::BitmapRecord(syntax);
    const Bytes line2 = support::LineRecord(5, 5, 5, 80, 2);
    // The second header stands near the end, so a type without later records must still receive
    // it.
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"),
                                        Concat({kHeaderA4, line1, support::Record0x40(), junction, annotate, docBox,
                                                support::Mod0x60Record(7, 7, 3), symbol, kHeaderB, line2}));

    const Outcome outcome = Run({QStringLiteral("split"), drawing});
    EXPECT_EQ(outcome.exitCode, 0);
    // The 0x40 record is named on the error stream without failing the run; the 0x60 record gives
    // no message.
    EXPECT_EQ(outcome.err, "0x40\n");
    EXPECT_TRUE(outcome.out.isEmpty());
    const QString dir = QStringLiteral("sheet");
    // Drawing order is kept across the headers: line2 follows the second header here as it does in
    // the drawing.
    EXPECT_EQ(SplitFile(dir, "Line"), Concat({kHeaderA4, line1, kHeaderB, line2}));
    EXPECT_EQ(SplitFile(dir, "Junction"), Concat({kHeaderA4, junction, kHeaderB}));
    EXPECT_EQ(SplitFile(dir, "Annotate"), Concat({kHeaderA4, annotate, kHeaderB}));
    EXPECT_EQ(SplitFile(dir, "DocBox"), Concat({kHeaderA4, docBox, kHeaderB}));
    EXPECT_EQ(SplitFile(dir, "Bitmap"), Concat({kHeaderA4, symbol, kHeaderB}));
    // Five files for five types: neither the 0x40 nor the 0x60 record gets a file of its own.
    EXPECT_EQ(QDir(Path(dir)).entryList(QDir::Files).size(), 5);
}

TEST_F(Split, ASecondSplitLeavesOnlyItsOwnBytes)
{
    const QString drawing = Path(QStringLiteral("sheet.s01"));
    const Bytes line = support::LineRecord(1, 2, 3, 4, 1);
    // The first split must leave more bytes than the second, which has a header alone, so that
    // appending or overwriting without truncation would show.
    support::WriteFile(drawing, Concat({kHeaderA4, line, line, line}));
    ASSERT_EQ(Run({QStringLiteral("split"), drawing}).exitCode, 0);
    support::WriteFile(drawing, kHeaderB);

    EXPECT_EQ(Run({QStringLiteral("split"), drawing}).exitCode, 0);
    EXPECT_EQ(SplitFile(QStringLiteral("sheet"), "Line"), kHeaderB);
}

TEST_F(Split, FailuresEndOnlyTheirDrawingAndTheStatusAtTheEnd)
{
    constexpr std::uint8_t kUnknownType = 0x80;
    Bytes unknown(16, 0);
    unknown[0] = kUnknownType;
    const Bytes line = support::LineRecord(1, 2, 3, 4, 1);
    const Bytes junction = support::JunctionRecord(9, 9);
    // The junction stands behind the unknown record, so its absence from Junction.s01 shows that
    // reading stopped there.
    const QString broken = SaveDrawing(QStringLiteral("broken.s01"), Concat({kHeaderA4, line, unknown, junction}));
    const QString missing = Path(QStringLiteral("missing.s01"));
    const QString good = SaveDrawing(QStringLiteral("good.s01"), Concat({kHeaderB, junction}));

    const Outcome outcome = Run({QStringLiteral("split"), broken, missing, good});
    EXPECT_EQ(outcome.exitCode, 1);
    // Drawings are split in parallel: each message follows its drawing's path, the failures are
    // named in the order given and a summary line ends the run.
    // The unknown record starts at offset 0x20, after the header and the line.
    EXPECT_TRUE(outcome.err.contains(broken.toUtf8() + ": 0x0000000000000020 : Type 80\n")) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.contains(missing.toUtf8() + ": File '" + missing.toUtf8() + "' not found\n"))
        << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.endsWith("failed: " + broken.toUtf8() + "\nfailed: " + missing.toUtf8() +
                                     "\ns01 split: 1 of 3 drawings done, 2 failed\n"))
        << outcome.err.toStdString();
    // Records read before the failure stay in the split files.
    EXPECT_EQ(SplitFile(QStringLiteral("broken"), "Line"), Concat({kHeaderA4, line}));
    EXPECT_EQ(SplitFile(QStringLiteral("broken"), "Junction"), kHeaderA4);
    // A drawing that cannot be opened leaves no empty directory behind.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("missing"))));
    EXPECT_EQ(SplitFile(QStringLiteral("good"), "Junction"), Concat({kHeaderB, junction}));
}

TEST_F(Split, ADrawingWhoseDirectoryCannotBeMadeIsReportedAndTheNextIsSplit)
{
    // Without an extension the split directory would have the drawing's own name.
    const QString noExtension = SaveDrawing(QStringLiteral("plain"), kHeaderA4);
    const QString good = SaveDrawing(QStringLiteral("good.s01"), kHeaderB);

    const Outcome outcome = Run({QStringLiteral("split"), noExtension, good});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains(noExtension.toUtf8() + ": Cannot create file \"" + noExtension.toUtf8() +
                                     "/Bitmap.s01\"."))
        << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.endsWith("\nfailed: " + noExtension.toUtf8() + "\ns01 split: 1 of 2 drawings done, 1 failed\n"))
        << outcome.err.toStdString();
    // The drawing occupies the path the directory would need, so this makes sure that the failed
    // attempt did not touch it.
    EXPECT_EQ(support::ReadFile(noExtension), kHeaderA4);
    EXPECT_EQ(SplitFile(QStringLiteral("good"), "Annotate"), kHeaderB);
}

} // namespace
