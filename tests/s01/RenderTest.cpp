// s01 render: the viewer's canvas, preview and print, pixel for pixel.
#include "S01Fixture.h"
#include "apps/schematic/Preview.h"
#include "apps/schematic/SchematicWin.h"
#include "apps/schematic/SchematicApp.h"
#include "records/Header.h"
#include "toolkit/Services.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>

using support::Bytes;
using support::Concat;

namespace {

// Runs the render command and compares its images pixel for pixel with what the viewer paints in
// this process for the same drawing and settings. EveryKind supplies the drawing, Viewer starts
// the application and copies its canvas and preview, and RenderArguments builds the common command
// line to which tests add options. Single pixels at known points are checked as well, to show that
// the settings, page and background really took effect. The PDF is examined through its raw bytes,
// and the failing drawings must leave no file.
constexpr QSize kA4(1110, 720);
constexpr QSize kPageB(950, 750);
constexpr std::uint8_t kPageCodeB = 6;        // header page code of page B (index 7)
constexpr QPoint kOnTheRedLine(300, 400);      // on the type 1 line from (200, 400) to (500, 400)
constexpr QPoint kBesideTheRedLine(300, 410);
constexpr QPoint kEmptyPage(800, 600);         // inside the frame, away from every record
// The colours here carry no alpha, to match what At returns.
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kWhite = 0xFFFFFF;
// A settings file that draws line type 1 red, solid and three pixels wide.
const QByteArray kRedLineSettings = "[Lines]\r\nType 1=0x000000ff,0,3\r\n";

// A drawing with a record of every kind on an A4 page (header page code 0).
Bytes EveryKind()
{
    support::BitmapFields symbol;
    symbol.posX = 600;
    symbol.posY = 200;
    symbol.desigX = 640;
    symbol.desigY = 190;
    symbol.valueX = 640;
    symbol.valueY = 260;
    symbol.pictureArea = support::PictureBytes(31, 21, {"###############################", "#", "#", "#"});
    symbol.pins = {support::PinFields{1, 0x10, "1", "OUT", 2, 1}};
    // The header comes first because it gives the page size. Unlike a digit, the s after the hex
    // escape in the annotation is no hex digit, so that literal needs no split.
    return Concat({support::HeaderRecord(0), support::LineRecord(200, 400, 500, 400, 1),
                   support::LineRecord(200, 450, 200, 600, 2), support::JunctionRecord(200, 450),
                   support::AnnotateRecord(220, 500, 2, "R\xE9sistance 10k"),
                   support::DocBoxRecord(700, 550, 1050, 680, "Sheet 1\r\nRev A\r\n"),
                   support::Mod0x60Record(400, 300, 4), support::BitmapRecord(symbol)});
}

// Drops the alpha byte, so an opaque red of FFFF0000 compares equal to kRed. The point must lie
// inside the image.
QRgb At(const QImage& image, QPoint point) { return image.pixel(point) & RGB_MASK; }

class Render : public S01Test {
protected:
    struct ViewerPictures {
        QImage canvas;
        // Stays a null image if the viewer has no preview form.
        QImage preview;
    };

    // The viewer started on `drawing` with the settings file `settings`, after the one paint
    // its load asks for.
    ViewerPictures Viewer(const QString& drawing, const QString& settings) const
    {
        // The current directory belongs to the whole process, so it is saved here and put back
        // before returning, or later tests would run from a temporary directory.
        const QString previousDir = QDir::currentPath();
        QDir::setCurrent(mDir.path()); // the inspector's table goes here
        tk::ScriptedDialogService dialogs;
        tk::ServiceOverride scripted(dialogs);
        ViewerPictures pictures;
        {
            // The inner block ends the application's life before the directory is restored, so
            // anything it writes while closing still lands in the temporary directory, and the
            // scripted dialogs outlive it.
            schematic::SchematicApp app({drawing}, settings);
            app.Form1->show();
            // Showing the form merely queues its paint; handling the events carries it out. Copied
            // earlier, the canvas would not yet show the drawing.
            QCoreApplication::processEvents();
            // A deep copy, because the canvas goes away with the application at the end of the
            // block.
            pictures.canvas = app.Form1->Image1->canvas().Image().copy();
            if (app.Form1->frmPreview())
                pictures.preview = app.Form1->frmPreview()->Image1->canvas().Image().copy();
        }
        QDir::setCurrent(previousDir);
        return pictures;
    }

    QStringList RenderArguments(const QString& drawing, const QString& out) const
    {
        // No format is named: the extension of the output path is what differs between a PNG and a
        // PDF run.
        return {QStringLiteral("render"), drawing, QStringLiteral("-o"), out};
    }
};

TEST_F(Render, PngAndPreviewAreTheViewersCanvasAndPreviewPixelForPixel)
{
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), EveryKind());
    const QString settings = SaveText(QStringLiteral("red.ini"), kRedLineSettings);
    const QString png = Path(QStringLiteral("sheet.png"));
    const QString preview = Path(QStringLiteral("half.png"));

    const Outcome outcome = Run(RenderArguments(drawing, png) << QStringLiteral("--settings") << settings
                                                              << QStringLiteral("--preview") << preview);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.out.isEmpty());

    const QImage picture(png);
    // Stops here on a wrong size or an unreadable file, since the pixel lookups below would then
    // fall outside the image.
    ASSERT_EQ(picture.size(), kA4);
    EXPECT_EQ(At(picture, kOnTheRedLine), kRed);
    EXPECT_EQ(At(picture, kBesideTheRedLine), kWhite);
    const ViewerPictures viewer = Viewer(drawing, settings);
    EXPECT_TRUE(SameImage(viewer.canvas, picture));
    EXPECT_TRUE(SameImage(viewer.preview, QImage(preview)));
    // Half of 1110 x 720 is 555 x 360.
    EXPECT_EQ(QImage(preview).size(), QSize(kA4.width() / 2, kA4.height() / 2));
}

TEST_F(Render, APageChosenByNameIsPaintedAsAHeaderOfThatPageWouldBe)
{
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), EveryKind());
    Bytes onPageB = EveryKind();
    // Byte 1 of the header record holds the page code. The rest of the drawing stays the same, so
    // the two runs differ in nothing but where the page comes from.
    onPageB[1] = kPageCodeB;
    const QString drawingOnB = SaveDrawing(QStringLiteral("sheetB.s01"), onPageB);
    const QString png = Path(QStringLiteral("sheet.png"));

    // The page name is given in lower case and still finds page B.
    const Outcome outcome = Run(RenderArguments(drawing, png) << QStringLiteral("--page") << QStringLiteral("b"));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    const QImage picture(png);
    EXPECT_EQ(picture.size(), kPageB);
    // The settings file does not exist, so the viewer paints with its defaults, as the command
    // does here without --settings.
    EXPECT_TRUE(SameImage(Viewer(drawingOnB, Path(QStringLiteral("none.ini"))).canvas, picture));
}

TEST_F(Render, ABackgroundColourTakesThePlaceOfTheWhitePage)
{
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), EveryKind());
    const QString white = Path(QStringLiteral("white.png"));
    const QString yellow = Path(QStringLiteral("yellow.png"));

    EXPECT_EQ(Run(RenderArguments(drawing, white)).exitCode, 0);
    const Outcome outcome = Run(RenderArguments(drawing, yellow) << QStringLiteral("--background") << QStringLiteral("#FFFF00"));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();

    const QImage plain(white), coloured(yellow);
    // The loop reads both images at the same coordinates, so their sizes must agree first.
    ASSERT_EQ(coloured.size(), plain.size());
    EXPECT_EQ(At(coloured, kEmptyPage), kYellow);
    int differing = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb before = At(plain, QPoint(x, y)), after = At(coloured, QPoint(x, y));
            if (before != after) {
                ++differing;
                // A changed pixel must have gone from pure white to pure yellow; any blend, or a
                // record drawn in another colour, fails. The assertion ends the test at the first
                // such pixel instead of reporting thousands.
                ASSERT_TRUE(before == kWhite && after == kYellow) << "pixel (" << x << ", " << y << ")";
            }
        }
    }
    // Guards against a run that changes almost nothing, which the loop alone would accept: more
    // than 399600 of the 799200 pixels must differ.
    EXPECT_GT(differing, plain.width() * plain.height() / 2) << "most of the page is background";
}

TEST_F(Render, TheViewersOwnSettingsFileIsTheDefaultAndAMissingOneGivesEveryDefault)
{
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), EveryKind());
    // The directory has to exist before the settings file can be saved in it.
    ASSERT_TRUE(QDir().mkpath(ConfigDir()));
    SaveText(QStringLiteral("config/schematic.ini"), kRedLineSettings);
    const QString fromConfig = Path(QStringLiteral("config.png"));
    const QString fromNothing = Path(QStringLiteral("defaults.png"));
    const QString missing = Path(QStringLiteral("missing.ini"));

    EXPECT_EQ(Run(RenderArguments(drawing, fromConfig)).exitCode, 0);
    // The red settings are still in place at the default path, so this run also shows that
    // --settings replaces that file and does not fall back to it when the named one is absent.
    EXPECT_EQ(Run(RenderArguments(drawing, fromNothing) << QStringLiteral("--settings") << missing).exitCode, 0);

    EXPECT_EQ(At(QImage(fromConfig), kOnTheRedLine), kRed);
    const QImage defaults(fromNothing);
    EXPECT_NE(At(defaults, kOnTheRedLine), kRed);
    EXPECT_TRUE(SameImage(Viewer(drawing, missing).canvas, defaults));
    EXPECT_FALSE(QFile::exists(missing)) << "rendering writes no settings";
}

TEST_F(Render, PdfIsOneLandscapePageTitledWithTheDrawingsFileName)
{
    const QString drawing = SaveDrawing(QStringLiteral("sheet1.s01"), EveryKind());
    const QString pdf = Path(QStringLiteral("sheet1.pdf"));

    const Outcome outcome = Run(RenderArguments(drawing, pdf));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    const QByteArray document = ReadBack(pdf);
    EXPECT_TRUE(document.startsWith("%PDF-"));
    QByteArray title = "/Title (\xFE\xFF";
    // The title is stored as UTF-16 with the high byte first, after the mark FE FF, so s becomes
    // 00 73. The zero is built as a one-byte array because the literal "\0" would count as an
    // empty string.
    for (char c : QByteArray("sheet1.s01"))
        title += QByteArray(1, '\0') + c;
    EXPECT_TRUE(document.contains(title + ')'));
    // The line end in the pattern keeps /Type /Pages, the page tree's entry, from being counted.
    EXPECT_EQ(document.count("/Type /Page\n"), 1);
    const qsizetype box = document.indexOf("/MediaBox [0 0 ");
    ASSERT_GE(box, 0);
    // The searched text is 15 characters long, so the slice starts at the width. From "842 595]"
    // the cut at the bracket and the split at the blank leave 842 and 595.
    const QList<QByteArray> size = document.mid(box + 15, 40).split(']').first().split(' ');
    ASSERT_EQ(size.size(), 2);
    EXPECT_GT(size[0].toDouble(), size[1].toDouble()) << "landscape";
}

TEST_F(Render, ADrawingThatCannotBePaintedWritesNothing)
{
    // A 16-byte record of type A0 right after the 16-byte header, which is why the message names
    // offset 10 in hex.
    Bytes unknown(16, 0);
    unknown[0] = 0xA0;
    const QString broken = SaveDrawing(QStringLiteral("broken.s01"), Concat({support::HeaderRecord(0), unknown}));
    // Starts directly with a line record, so nothing in the file tells the page size.
    const QString headless = SaveDrawing(QStringLiteral("headless.s01"), support::LineRecord(1, 1, 9, 9, 1));
    const QString missing = Path(QStringLiteral("missing.s01"));
    const QString png = Path(QStringLiteral("out.png"));

    const Outcome brokenRun = Run(RenderArguments(broken, png));
    EXPECT_EQ(brokenRun.exitCode, 1);
    EXPECT_EQ(brokenRun.err, "0x0000000000000010 : Type A0\n");

    const Outcome missingRun = Run(RenderArguments(missing, png));
    EXPECT_EQ(missingRun.exitCode, 1);
    EXPECT_EQ(missingRun.err, "File '" + missing.toUtf8() + "' not found\n");

    const Outcome headlessRun = Run(RenderArguments(headless, png));
    EXPECT_EQ(headlessRun.exitCode, 1);
    EXPECT_EQ(headlessRun.err,
              "'" + headless.toUtf8() + "' has no page header that gives a page size: choose one with --page\n");
    // Covers the three failed runs at once and has to stand before the next run, which writes to
    // the same path.
    EXPECT_FALSE(QFile::exists(png));

    // The same headless drawing succeeds once --page supplies the size, so the header was all it
    // lacked.
    const Outcome chosenPage = Run(RenderArguments(headless, png) << QStringLiteral("--page") << QStringLiteral("A4"));
    EXPECT_EQ(chosenPage.exitCode, 0) << chosenPage.err.toStdString();
    EXPECT_EQ(QImage(png).size(), kA4);
}

} // namespace
