/*
 * Drives the inserter's window through its menu actions and mouse signals, and compares what it
 * holds, shows and saves with byte images built in memory. Dialog answers are queued in a scripted
 * service before an action is triggered, and the messages, errors and dialogs it recorded are read
 * afterwards. Files are real ones in a temporary directory made for each test. Most tests open a
 * drawing first, then insert a picture and save, since these actions share the form's one image
 * and its current path.
 */
#include "Fixtures.h"
#include "tests/support/BmpFiles.h"
#include "apps/symbolinsert/InsertWindow.h"
#include "toolkit/ImageWidget.h"
#include "toolkit/Services.h"
#include "toolkit/StatusBar.h"
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using support::Bytes;
using support::Concat;
using symbolinsert::TForm1;

namespace {

// R1 (value 10k, package 0805) at (100, 100) and C1 at (300, 200), 31 x 21 pixels each, on an A4 page.
Bytes TwoSymbolDrawing()
{
    // The walk makes three objects of this, the header and the two symbols; the line is in the
    // bytes but not in the object list. The counts of 3 and 4 in the tests below build on that.
    return Concat({support::HeaderRecord(0), fixtures::Symbol("R1", 100, 100, "10k", "0805"),
                   support::LineRecord(10, 20, 300, 20, 1), fixtures::Symbol("C1", 300, 200, "1u", "1206")});
}

// Gives each test its own directory, scripted dialogs and form. The helpers only queue an answer
// and trigger the action; checking the outcome is left to the test.
class InsertWindowTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return mDir.filePath(name); }
    QString WriteDrawing(const QString& name, const Bytes& bytes) const
    {
        support::WriteFile(Path(name), bytes);
        return Path(name);
    }
    void Open(const QString& path)
    {
        // Must come before the trigger: a dialog that finds no queued answer counts as cancelled.
        mDialogs.openAnswers.push_back(path);
        mForm.miFileOpen->trigger();
    }
    void Insert(const QString& picture)
    {
        mDialogs.openAnswers.push_back(picture);
        mForm.miInsertBitmap->trigger();
    }
    void SaveAs(const QString& path)
    {
        mDialogs.saveAnswers.push_back(path);
        mForm.miFileSaveAs->trigger();
    }
    QStringList Panels() const
    {
        QStringList texts;
        // Captions and contents alternate, so the list holds the fixed texts as well as those that
        // hovering changes.
        for (int i = 0; i < mForm.StatusBar1->PanelCount(); ++i)
            texts << mForm.StatusBar1->PanelText(i);
        return texts;
    }

    QTemporaryDir mDir;
    tk::ScriptedDialogService mDialogs;
    // Declared after the service it installs and before the form. Members are destroyed in
    // reverse, so the form goes first and the override ends while mDialogs still exists.
    tk::ServiceOverride mOverride{mDialogs};
    TForm1 mForm;
};

TEST_F(InsertWindowTest, WindowHasItsCaptionMenuAndStatusBar)
{
    EXPECT_EQ(mForm.windowTitle(), QStringLiteral("Append Bitmap"));
    EXPECT_EQ(mForm.miFile->title(), QStringLiteral("&File"));
    EXPECT_EQ(mForm.miFileSaveAs->text(), QStringLiteral("Save &As"));
    EXPECT_TRUE(mForm.N1->isSeparator());
    EXPECT_EQ(mForm.miFileExit->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(mForm.miInsertBitmap->text(), QStringLiteral("&Bitmap"));
    EXPECT_EQ(Panels(), (QStringList{"Name", "", "Value", "", "Package", ""}));
    EXPECT_EQ(mForm.StatusBar1->height(), 24);
}

// The designed 1026 x 735 window less its title bar and frame (8 x 34), the menu on top: the
// viewer's windows take their designed sizes the same way.
TEST_F(InsertWindowTest, WindowTakesItsDesignedSizeLessTheFrameWithTheMenuOnTop)
{
    EXPECT_EQ(mForm.width(), 1018);
    // The menu's height depends on style and font, so it is taken off rather than written into the
    // expected number.
    EXPECT_EQ(mForm.height() - mForm.MainMenu1->sizeHint().height(), 701);
}

TEST_F(InsertWindowTest, DialogsCarryTheirTitlesFiltersAndExtension)
{
    Open(WriteDrawing("a.s01", TwoSymbolDrawing()));
    Insert(fixtures::WritePicture(Path("p.bmp"), 5, 5));
    SaveAs(Path("b.s01"));
    // Stops the test on a wrong count, because the checks below index the three dialogs in the
    // order they were shown.
    ASSERT_EQ(mDialogs.dialogsShown.size(), 3u);
    EXPECT_EQ(mDialogs.dialogsShown[0].title, QStringLiteral("Open Norvex File"));
    EXPECT_EQ(mDialogs.dialogsShown[0].filter, QStringLiteral("Norvex Files (*.s01)"));
    EXPECT_EQ(mDialogs.dialogsShown[0].defaultExt, QStringLiteral("s01"));
    EXPECT_EQ(mDialogs.dialogsShown[1].title, QStringLiteral("Import Bitmap"));
    EXPECT_TRUE(mDialogs.dialogsShown[1].filter.contains(QStringLiteral("*.bmp")));
    EXPECT_EQ(mDialogs.dialogsShown[2].title, QStringLiteral("Save Norvex File"));
    EXPECT_EQ(mDialogs.dialogsShown[2].filter, QStringLiteral("Norvex Files (*.s01)"));
    EXPECT_EQ(mDialogs.dialogsShown[2].defaultExt, QStringLiteral("s01"));
    // Saving under another name leaves the path of the last inserted picture as it was.
    EXPECT_EQ(mForm.PicturePath(), Path("p.bmp"));
}

TEST_F(InsertWindowTest, OpenedAndSavedWithoutInsertionsWritesTheSameBytes)
{
    Open(WriteDrawing("a.s01", TwoSymbolDrawing()));
    // Saves to the opened path without asking for a name.
    mForm.miFileSave->trigger();
    EXPECT_TRUE(mDialogs.errors.isEmpty());
    EXPECT_EQ(support::ReadFile(Path("a.s01")), TwoSymbolDrawing());
    // The first file would hold these bytes even if it had not been written again; the new file
    // shows that they come from the form.
    SaveAs(Path("copy.s01"));
    EXPECT_EQ(support::ReadFile(Path("copy.s01")), TwoSymbolDrawing());
    // The name given in the dialog becomes the current path, which a later plain save would use.
    EXPECT_EQ(mForm.DrawingPath(), Path("copy.s01"));
}

// One mouse position and the complete panel texts expected after moving there.
struct HoverCase {
    int x, y;
    QStringList panels;
};

TEST_F(InsertWindowTest, HoverShowsNamePackageAndValueAndLeavingEmptiesThePanels)
{
    Open(WriteDrawing("a.s01", TwoSymbolDrawing()));
    const QStringList r1{"Name", "R1", "Value", "0805", "Package", "10k"};
    const QStringList c1{"Name", "C1", "Value", "1206", "Package", "1u"};
    const QStringList none{"Name", "", "Value", "", "Package", ""};
    // Edges count: the Extent of R1 is (100, 100, 131, 121).
    const std::vector<HoverCase> moves = {
        {110, 110, r1}, {500, 500, none}, {100, 100, r1}, {131, 121, r1}, {132, 121, none},
        {305, 205, c1}, {99, 110, none},  {110, 122, none},
    };
    // All moves go to the same form, so a miss that follows a hit also shows that the panels are
    // emptied. The misses lie one pixel outside R1, such as x = 132 beyond its right edge 131,
    // except for (500, 500), which is far from both symbols.
    for (const HoverCase& move : moves) {
        emit mForm.Image1->mouseMoved(move.x, move.y);
        EXPECT_EQ(Panels(), move.panels) << move.x << "," << move.y;
    }
}

TEST_F(InsertWindowTest, TwoInsertionsStandAtTheSamePlaceAndHoverReportsTheEarlier)
{
    Open(WriteDrawing("a.s01", TwoSymbolDrawing()));
    Insert(fixtures::WritePicture(Path("big.bmp"), 31, 21));
    Insert(fixtures::WritePicture(Path("wide.bmp"), 61, 41));
    EXPECT_TRUE(mDialogs.messages.isEmpty());
    // Taken after both insertions, so that the reference shows the image with both symbols
    // appended.
    const Bytes& bytes = mForm.Drawing().Bytes();
    const std::size_t first = TwoSymbolDrawing().size();
    // The symbol made from the 31 x 21 picture takes 176 bytes, so the second one starts that far
    // behind the end of the drawing.
    const std::size_t second = first + 176;
    // Makes sure that the second symbol exists before its type byte is read with an unchecked
    // index.
    ASSERT_GT(bytes.size(), second);
    EXPECT_EQ(bytes[second], 0x70);
    // At one bit per pixel, 61 pixels need 7.6 bytes, which gives 8 per row.
    EXPECT_EQ(fixtures::U16At(bytes, second + fixtures::kBytesPerRow), 8); // 61 pixels
    EXPECT_EQ(fixtures::U16At(bytes, second + fixtures::kPosX), 100);
    EXPECT_EQ(fixtures::U16At(bytes, second + fixtures::kPosY), 100);

    // R1 of the drawing stands at (100, 100) too and comes first in the list.
    emit mForm.Image1->mouseMoved(100, 100);
    EXPECT_EQ(mForm.StatusBar1->PanelText(TForm1::pnName), QStringLiteral("R1"));
    // Only the inserted symbols reach (150, 130); the earlier of them is reported.
    emit mForm.Image1->mouseMoved(150, 130);
    EXPECT_EQ(mForm.StatusBar1->PanelText(TForm1::pnName), QStringLiteral("NewBitmap"));
    EXPECT_EQ(mForm.StatusBar1->PanelText(TForm1::pnValue), QStringLiteral("BITMAP"));
    EXPECT_EQ(mForm.StatusBar1->PanelText(TForm1::pnPackage), QStringLiteral("NameMe"));
}

TEST_F(InsertWindowTest, AfterAFailedOpenSaveWritesThePreviousImageUnderTheNewName)
{
    Open(WriteDrawing("a.s01", TwoSymbolDrawing()));
    Insert(fixtures::WritePicture(Path("big.bmp"), 31, 21));
    // A copy, so that it keeps the bytes whatever the next open does to the form's image.
    const Bytes held = mForm.Drawing().Bytes();
    const QString missing = Path("missing.s01");
    Open(missing);
    EXPECT_EQ(mDialogs.messages, QStringList{QStringLiteral("File '%1' not found").arg(missing)});
    // Header, R1, C1 and the inserted symbol: the failed open has not cleared the list.
    EXPECT_EQ(mForm.Drawing().Objects().Count(), 4u);

    // The failed open did change the current path, so this save creates the missing file. The
    // drawing opened first stays without the insertion on disk.
    mForm.miFileSave->trigger();
    EXPECT_TRUE(mDialogs.errors.isEmpty());
    EXPECT_EQ(support::ReadFile(missing), held);
    EXPECT_EQ(support::ReadFile(Path("a.s01")), TwoSymbolDrawing());
}

TEST_F(InsertWindowTest, SaveBeforeAnyDrawingAsksForANameAndWritesTheInsertedSymbols)
{
    // Works on an empty image too; the symbol then becomes its first and only record, with no
    // header before it.
    Insert(fixtures::WritePicture(Path("big.bmp"), 31, 21));
    // No save answer is queued, so the dialog that asks for the name is cancelled.
    mForm.miFileSave->trigger();
    ASSERT_EQ(mDialogs.dialogsShown.size(), 2u); // cancelled: nothing written
    EXPECT_EQ(mDialogs.dialogsShown[1].title, QStringLiteral("Save Norvex File"));
    EXPECT_TRUE(mForm.DrawingPath().isEmpty());

    // With an answer queued, the same action now writes, so the cancelled attempt has lost
    // nothing.
    mDialogs.saveAnswers.push_back(Path("new.s01"));
    mForm.miFileSave->trigger();
    EXPECT_EQ(support::ReadFile(Path("new.s01")), mForm.Drawing().Bytes());
    // Just the one symbol of 176 bytes; saving adds no header.
    EXPECT_EQ(mForm.Drawing().Bytes().size(), 176u);
}

TEST_F(InsertWindowTest, PictureFailuresAppendNothing)
{
    Open(WriteDrawing("a.s01", TwoSymbolDrawing()));
    // A file that does not exist is reported as a message, while one whose content is not a
    // picture is reported as an error further down.
    Insert(Path("none.bmp"));
    EXPECT_EQ(mDialogs.messages, QStringList{QStringLiteral("An unspecified error occurred")});
    support::WriteFile(Path("notes.bmp"), Bytes{'n', 'o', 't', 'e', 's'});
    Insert(Path("notes.bmp"));
    EXPECT_EQ(mDialogs.errors.size(), 1);
    // Both the bytes and the object list are compared, because an insertion changes the two
    // together.
    EXPECT_EQ(mForm.Drawing().Bytes(), TwoSymbolDrawing());
    EXPECT_EQ(mForm.Drawing().Objects().Count(), 3u);
}

TEST_F(InsertWindowTest, DrawingWithALastRecordCutShortTakesNoSymbolSoNothingBrokenIsSaved)
{
    // The last symbol has only its first 72 bytes. A record appended behind it would be read as
    // the rest of that symbol.
    const Bytes cutShort = Concat({TwoSymbolDrawing(), fixtures::FirstBytes(fixtures::Symbol("X1", 1, 1), 72)});
    Open(WriteDrawing("cut.s01", cutShort));
    Insert(fixtures::WritePicture(Path("big.bmp"), 31, 21));
    // The first message comes from opening the drawing, the second from refusing the insertion.
    ASSERT_EQ(mDialogs.messages.size(), 2);
    EXPECT_TRUE(mDialogs.messages[1].endsWith(QStringLiteral("so none is inserted"))) << mDialogs.messages[1].toStdString();
    EXPECT_EQ(mForm.Drawing().Objects().Count(), 3u);

    // The incomplete record is kept and written back as it was read, so opening and saving loses
    // no bytes of such a file.
    mForm.miFileSave->trigger();
    EXPECT_TRUE(mDialogs.errors.isEmpty());
    EXPECT_EQ(support::ReadFile(Path("cut.s01")), cutShort);
}

TEST_F(InsertWindowTest, PictureCutShortIsNotAPictureAndAppendsNothing)
{
    Open(WriteDrawing("a.s01", TwoSymbolDrawing()));
    const QByteArray whole = support::OneBitBmp(31, 21).bytes;
    const QString cut = Path("cut.bmp");
    // Without its last byte the final row is incomplete, which is why the message counts 20 of 21
    // rows.
    support::WriteFile(cut, Bytes(whole.begin(), whole.end() - 1));
    Insert(cut);
    ASSERT_EQ(mDialogs.errors.size(), 1);
    EXPECT_EQ(mDialogs.errors[0],
              QStringLiteral("\"%1\" is not a picture: the file ends inside its pixel rows, after 20 of 21 rows").arg(cut));
    EXPECT_EQ(mForm.Drawing().Bytes(), TwoSymbolDrawing());
}

TEST_F(InsertWindowTest, ExitClosesTheWindowWithoutSavingAndReleasesTheDrawing)
{
    // A window that was never shown is not visible either, so without this the check after Exit
    // would prove nothing.
    mForm.show();
    Open(WriteDrawing("a.s01", TwoSymbolDrawing()));
    Insert(fixtures::WritePicture(Path("big.bmp"), 31, 21));
    mForm.miFileExit->trigger();
    EXPECT_FALSE(mForm.isVisible());
    // Exit empties both the bytes and the object list made from them.
    EXPECT_TRUE(mForm.Drawing().Bytes().empty());
    EXPECT_TRUE(mForm.Drawing().Objects().Empty());
    // The insertion is dropped: the file keeps its old bytes, and no question was asked about
    // saving.
    EXPECT_EQ(support::ReadFile(Path("a.s01")), TwoSymbolDrawing());
    EXPECT_TRUE(mDialogs.questions.isEmpty());
}

struct FailedSaveCase {
    const char* name;
    QString target;      // relative targets lie in the test directory
    QString fileKept;    // the file whose old content must survive
};

void PrintTo(const FailedSaveCase& c, std::ostream* os) { *os << c.name; }

// InsertWindowTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class FailedSaveTest : public InsertWindowTest, public ::testing::WithParamInterface<FailedSaveCase> {
protected:
    // Absolute targets such as those under /proc are used as they stand.
    QString Resolve(const QString& path) const { return path.startsWith('/') ? path : Path(path); }
};

// Targets that even root cannot write: a directory that is a regular file, and the read-only
// /proc (an existing file in a directory where no file can be made).
const std::vector<FailedSaveCase> kFailedSaves = {
    {"ParentIsARegularFile", QStringLiteral("plain.txt/a.s01"), QStringLiteral("plain.txt")},
    {"ReadOnlyDirectory", QStringLiteral("/proc/version"), QStringLiteral("/proc/version")},
};

TEST_P(FailedSaveTest, ShowsTheErrorKeepsTheOldFileAndTheImage)
{
    // Makes the regular file that the first case uses as if it were a directory; the second case
    // does not need it.
    support::WriteFile(Path("plain.txt"), Bytes{'o', 'l', 'd'});
    const Bytes oldContent = support::ReadFile(Resolve(GetParam().fileKept));
    // With an empty file the comparison after the failed save would show nothing.
    ASSERT_FALSE(oldContent.empty());
    Open(WriteDrawing("a.s01", TwoSymbolDrawing()));
    Insert(fixtures::WritePicture(Path("big.bmp"), 31, 21));
    const Bytes held = mForm.Drawing().Bytes();

    SaveAs(Resolve(GetParam().target));
    EXPECT_EQ(mDialogs.errors.size(), 1);
    EXPECT_EQ(support::ReadFile(Resolve(GetParam().fileKept)), oldContent);
    // The insertion must survive the failed save in memory, so that the user can still save it
    // elsewhere.
    EXPECT_EQ(mForm.Drawing().Bytes(), held);

    // Saves the same image to a writable target, which shows that the failure left the form
    // usable.
    SaveAs(Path("good.s01"));
    EXPECT_EQ(support::ReadFile(Path("good.s01")), held);
}

INSTANTIATE_TEST_SUITE_P(Targets, FailedSaveTest, ::testing::ValuesIn(kFailedSaves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InsertWindowTest, PaintOutlinesEveryExtentInRedAndDrawsNothingElse)
{
    Open(WriteDrawing("a.s01", Concat({support::HeaderRecord(0), fixtures::Symbol("R1", 100, 100)})));
    Insert(fixtures::WritePicture(Path("wide.bmp"), 61, 41));
    tk::Canvas canvas(400, 300);
    canvas.brush = tk::Brush{tk::clWhite, tk::BrushStyle::Solid};
    // A known white ground makes everything that the paint leaves alone countable below.
    canvas.FillRect(0, 0, 400, 300);
    // Called directly with a canvas of the test's own, so no window has to be shown and the pixels
    // can be read back.
    mForm.FormPaint(canvas);

    // R1 covers (100, 100)-(131, 121), the inserted body (100, 100)-(161, 141), the page (0, 0)-(1110, 720).
    const std::vector<QPoint> outline = {{0, 0},     {0, 299},   {399, 0},   {100, 110}, {130, 110},
                                         {115, 120}, {160, 130}, {130, 140}, {160, 100}};
    // The right and bottom edges are drawn one pixel inside the extent, so R1's right edge is at x
    // = 130 and its bottom edge at y = 120.
    for (const QPoint& p : outline)
        EXPECT_EQ(canvas.Pixel(p.x(), p.y()), tk::clRed) << p.x() << "," << p.y();
    int red = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const tk::Colour pixel = canvas.Pixel(x, y);
            // Text or picture pixels in another colour would fail here; extra red ones are caught
            // by the count.
            ASSERT_TRUE(pixel == tk::clRed || pixel == tk::clWhite) << x << "," << y;
            red += pixel == tk::clRed;
        }
    }
    // The page's top and left edges, and the two body outlines, which share their top-left corner.
    EXPECT_EQ(red, 400 + 299 + (2 * 31 + 2 * 19) + (2 * 61 + 2 * 39) - 31 - 21 + 1);
}

} // namespace
