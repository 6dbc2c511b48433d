// s01 dump: recorddump's CSV listing and rough preview.
#include "S01Fixture.h"
#include "apps/recorddump/PreviewPainter.h"
#include "apps/recorddump/RecordWalk.h"
#include "apps/recorddump/RecordDumpWindow.h"
#include "toolkit/Services.h"
#include <QDir>
#include <QFile>

using support::Bytes;
using support::Concat;

namespace {

// Runs the dump command on drawings built in memory and checks its exit code, messages, CSV and
// preview image. The expected CSV comes from recorddump's own window, driven in this process on
// the same bytes, and the expected preview from RenderPreview; a few literal bytes and pixels are
// checked besides, so that the two sides cannot agree on something wrong unnoticed. DumpDrawing
// supplies the bytes that both sides read.
const QByteArray kHeadingLine =
    "Des,\"Bmp X  Y\",A,Val,\"B/r Rows\",B,Que1,\"Des X Y\",\"Val X Y\",Que2,C,Pins,Que3,Pkg,Offset\r\n";

// The line is horizontal, so its midpoint (110, 30) can be probed in the preview without rounding.
constexpr QPoint kLineStart(20, 30);
constexpr QPoint kLineEnd(200, 30);

// A header, a red line (kind 1), a junction and two symbols, one with a designation of two words.
Bytes DumpDrawing()
{
    support::BitmapFields first;
    first.designation = "U 1";
    first.desigX = 140;
    first.desigY = 90;
    support::BitmapFields second;
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the 2 would become part of the escape.
    second.designation = "R\xE9" "2";
    second.posX = 400;
    return Concat({support::HeaderRecord(0),
                   support::LineRecord(kLineStart.x(), kLineStart.y(), kLineEnd.x(), kLineEnd.y(), 1),
                   support::JunctionRecord(60, 60), support::BitmapRecord(first), support::BitmapRecord(second)});
}

class Dump : public S01Test {
protected:
    // What recorddump's own window writes for `drawing`, opened from a directory of its own.
    QByteArray WindowListing(const Bytes& drawing) const
    {
        // The window's CSV lands beside its drawing, so a separate directory keeps it apart from
        // the command's sheet.csv.
        QDir(mDir.path()).mkdir(QStringLiteral("window"));
        const QString path = SaveDrawing(QStringLiteral("window/drawing.s01"), drawing);
        tk::ScriptedDialogService dialogs;
        dialogs.openAnswers.push_back(path);
        // Declared before the window, so it is destroyed after it, and the queued path is there
        // when btnOpenClick asks for a file.
        tk::ServiceOverride scripted(dialogs);
        recorddump::TForm1 window;
        window.btnOpenClick();
        return ReadBack(Path(QStringLiteral("window/drawing.csv")));
    }
};

TEST_F(Dump, WritesRecorddumpsListingBesideTheDrawing)
{
    const Bytes drawing = DumpDrawing();
    const QString path = SaveDrawing(QStringLiteral("sheet.s01"), drawing);

    const Outcome outcome = Run({QStringLiteral("dump"), path});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.out.isEmpty());
    const QByteArray csv = ReadBack(Path(QStringLiteral("sheet.csv")));
    EXPECT_EQ(csv, WindowListing(drawing));
    // The designation is quoted for its space, as is the position "100 100"; A and VAL have none
    // and stand bare.
    EXPECT_TRUE(csv.startsWith(kHeadingLine + "\"U 1\",\"100 100\",A,VAL,")) << csv.toStdString();
    EXPECT_TRUE(csv.contains("\r\nR\xE9" "2,\"400 100\",A,VAL,")) << "the designation's Windows-1252 byte stays as it is";
    // One line end for the heading and one for each of the two symbols: the header, line and
    // junction records give no row.
    EXPECT_EQ(csv.count("\r\n"), 3);
}

TEST_F(Dump, WritesTheListingAndThePreviewWhereItIsTold)
{
    const Bytes drawing = DumpDrawing();
    const QString path = SaveDrawing(QStringLiteral("sheet.s01"), drawing);
    const QString csv = Path(QStringLiteral("heads.csv"));
    const QString preview = Path(QStringLiteral("rough.png"));

    const Outcome outcome = Run({QStringLiteral("dump"), path, QStringLiteral("-o"), csv, QStringLiteral("--preview"), preview});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("sheet.csv"))));
    EXPECT_EQ(ReadBack(csv), WindowListing(drawing));

    const QImage picture(preview);
    EXPECT_TRUE(SameImage(recorddump::RenderPreview(recorddump::WalkDrawing(std::span<const std::uint8_t>(drawing)).figures), picture));
    EXPECT_EQ(picture.size(), recorddump::kPreviewSize);
    EXPECT_EQ(picture.pixel(110, kLineStart.y()) & RGB_MASK, QRgb(0xFF0000)) << "line kind 1 is red";
    // Three pixels below the line the surface shows again, so the red pixel above belongs to a
    // thin line and not to a filled area.
    EXPECT_EQ(picture.pixel(110, kLineStart.y() + 3) & RGB_MASK, QRgb(0x000000)) << "on the black surface";
}

TEST_F(Dump, AMissingDrawingIsAFailedJob)
{
    const QString missing = Path(QStringLiteral("missing.s01"));
    const Outcome outcome = Run({QStringLiteral("dump"), missing});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.startsWith("Cannot open file \"" + missing.toUtf8() + "\".")) << outcome.err.toStdString();
    EXPECT_EQ(outcome.err.count('\n'), 1);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("missing.csv"))));
}

} // namespace
