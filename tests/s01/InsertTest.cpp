// s01 insert: symbolinsert's Open, Insert per picture and Save As.
#include "S01Fixture.h"
#include "records/Bitmap.h"
#include <QFile>

using support::Bytes;
using support::Concat;

namespace {

// Runs the insert command and compares the output file byte for byte with the drawing's bytes
// followed by records that BuiltRecord makes from the same picture files. The failure tests give
// it a missing picture, a file that is no picture, a torn drawing and a missing drawing, and check
// that the output is absent or the drawing unchanged. This constant pins the size of one record
// independently of that comparison: 64 + 16 + 96 = 176.
constexpr std::size_t kRecordOf31x21 = 176; // 64-byte head, one unit block, 96 bytes of picture

class Insert : public S01Test {
protected:
    // The record symbolinsert appends for `picture`, built by the same code in this process.
    static Bytes BuiltRecord(const QString& picture)
    {
        Bytes record;
        records::Bitmap::BuildFromPicture(picture)->WriteTo(record);
        return record;
    }

    Bytes Drawing() const
    {
        // Holds no symbol record, so the symbols listed from an output file are those the command
        // added.
        return Concat({support::HeaderRecord(0), support::LineRecord(1, 2, 3, 4, 1), support::AnnotateRecord(5, 6, 1, "X")});
    }
};

TEST_F(Insert, AppendsOneBuiltRecordPerPictureInOrderAfterTheDrawingsBytes)
{
    const Bytes original = Drawing();
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), original);
    const QString first = SavePicture(QStringLiteral("first.bmp"), Picture(31, 21, {{QPoint(3, 4), qRgb(0, 0, 0)}}));
    // 12 x 5 is deliberately off the size grid. A side of the form 10n + 1 stays as it is and
    // others grow to the next such size, so this symbol is listed as 21 x 11 while the 31 x 21 one
    // keeps its size.
    const QString second = SavePicture(QStringLiteral("second.bmp"), Picture(12, 5, {{QPoint(11, 4), qRgb(0, 0, 0)}}));
    const QString out = Path(QStringLiteral("out.s01"));

    const Outcome outcome = Run({QStringLiteral("insert"), drawing, first, second, QStringLiteral("-o"), out});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    const Bytes firstRecord = BuiltRecord(first);
    ASSERT_EQ(firstRecord.size(), kRecordOf31x21);
    // The first byte of a record is its type; the same 70 appears in the message about a record
    // cut short.
    EXPECT_EQ(firstRecord[0], 0x70);
    // The order on the command line decides the order in the file, so swapping the two records
    // would fail here.
    EXPECT_EQ(support::ReadFile(out), Concat({original, firstRecord, BuiltRecord(second)}));
    EXPECT_EQ(support::ReadFile(drawing), original) << "the drawing itself is left alone";

    // The viewer reads both new symbols back, each with the texts symbolinsert gives.
    const Outcome listed = Run({QStringLiteral("symbols"), out});
    EXPECT_TRUE(listed.out.endsWith("\r\nNewBitmap,BITMAP,NameMe,0,,,0,31,21,OK\r\n"
                                    "NewBitmap,BITMAP,NameMe,0,,,0,21,11,OK\r\n"))
        << listed.out.toStdString();
}

TEST_F(Insert, TheOutputMayBeTheDrawingItself)
{
    const Bytes original = Drawing();
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), original);
    const QString picture = SavePicture(QStringLiteral("p.bmp"), Picture(1, 1));

    // Input and output are one path, so the drawing has to be read in full before the file is
    // opened for writing.
    EXPECT_EQ(Run({QStringLiteral("insert"), drawing, picture, QStringLiteral("-o"), drawing}).exitCode, 0);
    EXPECT_EQ(support::ReadFile(drawing), Concat({original, BuiltRecord(picture)}));
}

TEST_F(Insert, AMissingPictureIsAnUnspecifiedErrorAndNothingIsWritten)
{
    const Bytes original = Drawing();
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), original);
    const QString good = SavePicture(QStringLiteral("good.bmp"), Picture(11, 11));
    const QString out = Path(QStringLiteral("out.s01"));

    // The good picture comes first, so the command meets the failure after one usable picture; a
    // version that wrote records as it went would leave a file behind.
    const Outcome toNew = Run({QStringLiteral("insert"), drawing, good, Path(QStringLiteral("gone.bmp")),
                               QStringLiteral("-o"), out});
    EXPECT_EQ(toNew.exitCode, 1);
    EXPECT_EQ(toNew.err, "An unspecified error occurred\n");
    EXPECT_FALSE(QFile::exists(out));

    // The same failure with the drawing as its own output: here the check is that its bytes
    // survive, as the file exists in any case.
    const Outcome inPlace = Run({QStringLiteral("insert"), drawing, Path(QStringLiteral("gone.bmp")),
                                 QStringLiteral("-o"), drawing});
    EXPECT_EQ(inPlace.exitCode, 1);
    EXPECT_EQ(support::ReadFile(drawing), original);
}

TEST_F(Insert, AFileThatIsNoPictureIsNamedAndNothingIsWritten)
{
    const Bytes original = Drawing();
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), original);
    // The name ends in .bmp but the content is text, so the refusal has to come from reading the
    // content.
    const QString text = SaveText(QStringLiteral("notes.bmp"), "not a picture\n");

    const Outcome outcome = Run({QStringLiteral("insert"), drawing, text, QStringLiteral("-o"), drawing});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.startsWith("\"" + text.toUtf8() + "\" is not a picture")) << outcome.err.toStdString();
    EXPECT_EQ(outcome.err.count('\n'), 1);
    EXPECT_EQ(support::ReadFile(drawing), original);
}

TEST_F(Insert, ADrawingWhoseLastRecordIsCutShortGetsNoSymbols)
{
    const Bytes symbol = support::BitmapRecord(support::BitmapFields{});
    // The header fills the first 16 bytes and the torn symbol starts right after it, which gives
    // the offset 16 (0x10) in the message. Its 80 bytes reach past the 64-byte head but not to the
    // end of the record.
    const Bytes cutShort = Concat({support::HeaderRecord(0), Bytes(symbol.begin(), symbol.begin() + 80)});
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), cutShort);
    const QString picture = SavePicture(QStringLiteral("p.bmp"), Picture(11, 11));

    const Outcome outcome = Run({QStringLiteral("insert"), drawing, picture, QStringLiteral("-o"), drawing});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "Record at offset 16 (0x0000000000000010), Type 70, runs past the end of the file; "
                           "its bytes are kept unread\n");
    // Bytes appended here would fall within the length the torn record claims and be read as its
    // remainder, so the drawing must stay as it is.
    EXPECT_EQ(support::ReadFile(drawing), cutShort);
}

TEST_F(Insert, AMissingDrawingIsNotFound)
{
    const QString missing = Path(QStringLiteral("missing.s01"));
    const QString picture = SavePicture(QStringLiteral("p.bmp"), Picture(11, 11));
    const QString out = Path(QStringLiteral("out.s01"));

    const Outcome outcome = Run({QStringLiteral("insert"), missing, picture, QStringLiteral("-o"), out});
    EXPECT_EQ(outcome.exitCode, 1);
    // A missing drawing is named in the message, unlike a missing picture, which gives the
    // unspecified error.
    EXPECT_EQ(outcome.err, "File '" + missing.toUtf8() + "' not found\n");
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
