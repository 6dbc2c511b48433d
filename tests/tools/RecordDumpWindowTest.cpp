// recorddump's window driven through its Open handler with scripted dialogs.
#include "ToolsFixture.h"
#include "apps/recorddump/RecordWalk.h"
#include "apps/recorddump/PreviewSurface.h"
#include "apps/recorddump/RecordDumpWindow.h"
#include "toolkit/App.h"
#include <QCoreApplication>
#include <QListWidget>
#include <QScreen>
#include <QPushButton>

using namespace recorddump;
using support::Bytes;
using support::Concat;

namespace {

// Opens drawings through the form's button and checks what the handler leaves behind: the caption,
// the listing beside the drawing, the list of block kinds and the preview. Answers are queued
// before the click, and an open without one is a cancel. The form keeps state between openings,
// namely the last path and the block list, so several tests open more than once. A second fixture
// shows the window on a screen and lets events run while the dialog is open, to catch repaints
// that come at the wrong moment.
QStringList Items(const QListWidget& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items.append(list.item(i)->text());
    return items;
}

} // namespace

class RecordDumpWindow : public ToolsFixture {
protected:
    tk::ScriptedDialogService mDialogs;
    // Must come after the service it refers to. Members are destroyed in reverse, so the override
    // ends before the service does.
    tk::ServiceOverride mOverride{mDialogs};
    recorddump::TForm1 mForm;

    // The drawing's bytes: a header, a red line, a junction and one symbol.
    Bytes Drawing() const
    {
        return Concat({support::HeaderRecord(0), support::LineRecord(300, 500, 600, 500, 1),
                       support::JunctionRecord(700, 500), support::BitmapRecord({})});
    }

    void Open(const QString& path)
    {
        mDialogs.openAnswers.push_back(path);
        mForm.btnOpen->click();
    }
};

TEST_F(RecordDumpWindow, StartsAsDesigned)
{
    EXPECT_EQ(mForm.windowTitle(), "Form1");
    EXPECT_EQ(mForm.size(), QSize(1088, 750));
    EXPECT_EQ(mForm.btnOpen->text(), "Open");
    EXPECT_EQ(mForm.btnOpen->geometry(), QRect(40, 40, 75, 25));
    EXPECT_EQ(mForm.ListBox1->geometry(), QRect(200, 32, 185, 377));
    // The form itself is not shown yet, so isVisible would be false in any case. isVisibleTo tells
    // whether the list would appear along with the form.
    EXPECT_FALSE(mForm.ListBox1->isVisibleTo(&mForm));
}

TEST_F(RecordDumpWindow, OpenWritesTheListingBesideTheDrawing)
{
    const Bytes drawing = Drawing();
    const QString path = SaveDrawing("board.s01", drawing);
    Open(path);

    ASSERT_TRUE(mDialogs.errors.isEmpty()) << mDialogs.errors.join('\n').toStdString();
    EXPECT_EQ(mForm.windowTitle(), "board.s01");
    // The expected listing is made from the same bytes in memory, so this checks that the window
    // reads, walks and writes the whole drawing, not what the columns hold.
    EXPECT_EQ(ReadBack(Path("board.csv")), CsvBytes(WalkDrawing(std::span<const std::uint8_t>(drawing))));
    EXPECT_EQ(Items(*mForm.ListBox1), (QStringList{"00", "10", "20", "70", "01"}));

    ASSERT_EQ(mDialogs.dialogsShown.size(), 1u);
    EXPECT_EQ(mDialogs.dialogsShown[0].filter, "Norvex File (*.s01)");
    // The dialog starts in the program's own directory, and before the first opening no file name
    // is proposed.
    EXPECT_EQ(mDialogs.dialogsShown[0].initialDir, tk::App::ExeDir());
    EXPECT_TRUE(mDialogs.dialogsShown[0].fileName.isEmpty());
}

TEST_F(RecordDumpWindow, PreviewIsRepaintedAndClearedByTheNextOpen)
{
    // The window's pixel at a point of the drawing.
    const auto shownAt = [this](int x, int y) { return mForm.grab().toImage().pixel(mForm.Preview->mapTo(&mForm, QPoint(x, y))); };
    Open(SaveDrawing("board.s01", Drawing()));
    // Halfway along the red line from x = 300 to 600; drawing coordinates are preview pixels one
    // to one.
    EXPECT_EQ(shownAt(450, 500), qRgb(255, 0, 0));
    EXPECT_EQ(shownAt(701, 501), qRgb(255, 255, 255));

    mForm.btnOpen->click(); // cancelled
    // The preview is emptied even though the dialog was cancelled; the caption and the listing
    // file, in contrast, stay as they were.
    EXPECT_EQ(shownAt(450, 500), qRgb(0, 0, 0));
}

// File dialogs that run the event loop while they are open, as modal dialogs do: a repaint
// asked for before the dialog is over happens while it is open.
class ModalDialogs : public tk::ScriptedDialogService {
public:
    std::optional<QString> OpenFile(const tk::FileDialogOptions& options) override
    {
        // Delivers a pending paint event now, as a real modal dialog would. If the window asked
        // for a repaint only before the dialog, it would be used up here and the new drawing would
        // not reach the screen.
        QCoreApplication::processEvents();
        return ScriptedDialogService::OpenFile(options);
    }
};

// Separate from RecordDumpWindow because the dialog service has to be of the other type when the
// override takes it.
class RecordDumpOnScreen : public ToolsFixture {
protected:
    ModalDialogs mDialogs;
    tk::ServiceOverride mOverride{mDialogs};
    recorddump::TForm1 mForm;
};

TEST_F(RecordDumpOnScreen, PreviewIsShownRightAfterOpenAndTheButtonCoversNoneOfIt)
{
    mForm.show();
    // Lets the window paint itself once before the click, so the grab below cannot pass merely
    // because of a first paint.
    QCoreApplication::processEvents();
    // A red line through the place of the button, in page coordinates.
    mDialogs.openAnswers.push_back(SaveDrawing("board.s01", Concat({support::HeaderRecord(0), support::LineRecord(20, 50, 300, 50, 1)})));
    mForm.btnOpen->click();
    QCoreApplication::processEvents();

    // What the window shows on the screen, without asking it to paint again.
    const QImage shown = mForm.screen()->grabWindow(mForm.winId()).toImage();
    // The line covers 20 to 299, since its end point is not drawn. The values between lie around
    // the button's designed place, x 40 to 114, and y = 50 lies within its height of 40 to 64.
    for (const int x : {20, 40, 77, 115, 299}) {
        const QPoint onWindow = mForm.Preview->mapTo(&mForm, QPoint(x, 50));
        // The mask leaves alpha out, as a grab of the screen need not carry the same alpha as the
        // preview.
        EXPECT_EQ(shown.pixel(onWindow) & RGB_MASK, qRgb(255, 0, 0) & RGB_MASK) << "line at x = " << x;
        EXPECT_FALSE(mForm.btnOpen->geometry().contains(onWindow)) << "line at x = " << x;
    }
    EXPECT_TRUE(mForm.btnOpen->isVisible());
    EXPECT_FALSE(mForm.btnOpen->geometry().intersects(mForm.Preview->geometry()));
}

TEST_F(RecordDumpWindow, CancelKeepsCaptionPathAndListing)
{
    const QString path = SaveDrawing("board.s01", Drawing());
    Open(path);
    const QByteArray listing = ReadBack(Path("board.csv"));

    // This click still opens a dialog, so it is number two of the three counted below.
    mForm.btnOpen->click(); // no answer queued: cancel
    EXPECT_EQ(mForm.windowTitle(), "board.s01");
    EXPECT_EQ(ReadBack(Path("board.csv")), listing);

    Open(path);
    ASSERT_EQ(mDialogs.dialogsShown.size(), 3u);
    EXPECT_EQ(mDialogs.dialogsShown[1].fileName, path); // the last path is proposed again
    // The cancel in between did not clear the remembered path.
    EXPECT_EQ(mDialogs.dialogsShown[2].fileName, path);
}

TEST_F(RecordDumpWindow, BlockListGrowsOverOpeningsAndIsNeverCleared)
{
    Open(SaveDrawing("a.s01", Concat({support::HeaderRecord(0), support::Record0x40()})));
    Open(SaveDrawing("b.s01", Concat({support::JunctionRecord(1, 1), support::HeaderRecord(0)})));
    // Kinds are listed once, in the order first met: the first drawing gives 00 and 40, and the
    // second adds 20 but not another 00.
    EXPECT_EQ(Items(*mForm.ListBox1), (QStringList{"00", "40", "20"}));
}

TEST_F(RecordDumpWindow, OpeningTwiceReplacesTheListingWithTheSameContent)
{
    const QString path = SaveDrawing("board.s01", Drawing());
    // An older and unrelated file under the listing's name, to be replaced without a question.
    support::WriteFile(Path("board.csv"), Bytes(500, 'x'));
    Open(path);
    const QByteArray first = ReadBack(Path("board.csv"));
    Open(path);
    // An appending writer would make the second result longer than the first.
    EXPECT_EQ(ReadBack(Path("board.csv")), first);
    EXPECT_TRUE(first.startsWith("Des,"));
}

TEST_F(RecordDumpWindow, FileThatCannotBeOpenedShowsAnErrorAndWritesNothing)
{
    Open(Path("missing.s01"));
    ASSERT_EQ(mDialogs.errors.size(), 1);
    EXPECT_TRUE(mDialogs.errors[0].contains("missing.s01"));
    EXPECT_FALSE(QFile::exists(Path("missing.csv")));
    // The caption changes only after a successful opening.
    EXPECT_EQ(mForm.windowTitle(), "Form1");
}

TEST_F(RecordDumpWindow, DrawingNamedCsvIsNotOverwrittenByItsListing)
{
    const Bytes drawing = Drawing();
    // Swapping the ending for .csv would give the drawing's own path, so writing the listing would
    // destroy the drawing. The window reports an error instead, and the bytes are compared to
    // prove the file was left alone.
    const QString path = SaveDrawing("board.csv", drawing);
    Open(path);
    ASSERT_EQ(mDialogs.errors.size(), 1);
    EXPECT_EQ(support::ReadFile(path), drawing);
}
