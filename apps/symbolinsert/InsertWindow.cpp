/*
 * Wires menu, dialogs, drawing surface and status bar around one DrawingImage. The file and
 * picture handlers take a path from a dialog or from the one kept earlier and pass it to
 * OpenDrawing, InsertSymbol or SaveDrawing. A successful open or insert only asks for a repaint;
 * the surface then calls FormPaint, which outlines the current objects. Mouse moves over Image1
 * look up the symbol at that point and fill the status bar. Menu and mouse handlers run inside
 * tk::Guarded.
 */
#include "InsertWindow.h"
#include "FormSurface.h"
#include "Outlines.h"
#include "SymbolHover.h"
#include "toolkit/DesignedSize.h"
#include "toolkit/Errors.h"
#include "toolkit/FormFont.h"
#include "toolkit/ImageWidget.h"
#include "toolkit/Picture.h"
#include "toolkit/StatusBar.h"
#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

namespace symbolinsert {

namespace {

// The designed 1026 x 735 window less the title bar and frame it was designed with; the menu
// comes on top, as in the viewer.
constexpr QSize kClientSize = tk::DesignedClientSize(1026, 735);
constexpr int kStatusBarHeight = 24;
// One width for each value of TForm1::Panel, in the same order: narrow caption, then its text.
const std::vector<int> kPanelWidths = {55, 100, 55, 100, 80, 100};

const QString kDrawingFilter = QStringLiteral("Norvex Files (*.s01)");
const QString kDrawingExt = QStringLiteral("s01");

// Connects a menu item to its handler, run under the general error display.
template <class Handler>
void OnTriggered(QAction* item, Handler handler)
{
    // The item is also the context object, so the connection ends when the item is destroyed.
    QObject::connect(item, &QAction::triggered, item, [handler] { tk::Guarded(handler); });
}

} // namespace

// The paint callback only captures `this`; it uses mDrawing, which is constructed after mSurface,
// and so must not run before the first paint event.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent), MainMenu1(new QMenuBar(this)),
      Image1(nullptr), StatusBar1(new tk::TStatusBar(kPanelWidths, kStatusBarHeight, this)),
      mSurface(new FormSurface([this](tk::Canvas& canvas) { FormPaint(canvas); }, this))
{
    setWindowTitle(QStringLiteral("Append Bitmap"));
    tk::ApplyFormFont(*this);

    BuildMenu();
    // The menu bar's size hint depends on its entries, so BuildMenu has to come first.
    resize(kClientSize.width(), kClientSize.height() + MainMenu1->sizeHint().height());
    BuildDialogs();

    Image1 = new tk::TImage(mSurface);
    Image1->autoSize = false;
    auto* surfaceLayout = new QVBoxLayout(mSurface);
    // Without margins Image1 covers the surface exactly, so its mouse coordinates are the same as
    // the canvas coordinates the outlines are drawn in.
    surfaceLayout->setContentsMargins(0, 0, 0, 0);
    surfaceLayout->addWidget(Image1);
    connect(Image1, &tk::TImage::mouseMoved, this, [this](int x, int y) { tk::Guarded([=, this] { MouseMove(x, y); }); });

    StatusBar1->SetPanelText(pnNameCaption, QStringLiteral("Name"));
    StatusBar1->SetPanelText(pnValueCaption, QStringLiteral("Value"));
    StatusBar1->SetPanelText(pnPackageCaption, QStringLiteral("Package"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    // The stretch factor gives the surface the spare height when the window grows.
    layout->addWidget(mSurface, 1);
    layout->addWidget(StatusBar1);
}

void TForm1::BuildMenu()
{
    miFile = MainMenu1->addMenu(QStringLiteral("&File"));
    miFileOpen = miFile->addAction(QStringLiteral("&Open"));
    miFileSave = miFile->addAction(QStringLiteral("&Save"));
    miFileSaveAs = miFile->addAction(QStringLiteral("Save &As"));
    N1 = miFile->addSeparator();
    miFileExit = miFile->addAction(QStringLiteral("E&xit"));
    miInsert = MainMenu1->addMenu(QStringLiteral("&Insert"));
    miInsertBitmap = miInsert->addAction(QStringLiteral("&Bitmap"));

    OnTriggered(miFileOpen, [this] { miFileOpenClick(); });
    OnTriggered(miFileSave, [this] { miFileSaveClick(); });
    OnTriggered(miFileSaveAs, [this] { miFileSaveAsClick(); });
    OnTriggered(miFileExit, [this] { miFileExitClick(); });
    OnTriggered(miInsertBitmap, [this] { miInsertBitmapClick(); });
}

void TForm1::BuildDialogs()
{
    OpenDialog1.title = QStringLiteral("Open Norvex File");
    OpenDialog1.filter = kDrawingFilter;
    OpenDialog1.defaultExt = kDrawingExt;
    SaveDialog1.title = QStringLiteral("Save Norvex File");
    SaveDialog1.filter = kDrawingFilter;
    SaveDialog1.defaultExt = kDrawingExt;
    OpenPictureDialog1.title = QStringLiteral("Import Bitmap");
    OpenPictureDialog1.filter = tk::PictureFilter();
}

void TForm1::miFileOpenClick()
{
    // An empty result means no file was chosen, and the drawing and its path stay as they are.
    const std::optional<QString> chosen = tk::Services().OpenFile(OpenDialog1);
    if (chosen)
        OpenDrawingFile(*chosen);
}

void TForm1::OpenDrawingFile(const QString& path)
{
    OpenDialog1.fileName = path;
    mDrawingPath = path; // kept even when the file is missing: a later Save writes there
    if (OpenDrawing(mDrawingPath, mDrawing, mMessages))
        mSurface->update();
}

void TForm1::miInsertBitmapClick()
{
    const std::optional<QString> chosen = tk::Services().OpenPicture(OpenPictureDialog1);
    if (!chosen)
        return;
    OpenPictureDialog1.fileName = *chosen;
    mPicturePath = *chosen;
    // A refused or missing picture returns false and leaves the drawing unchanged, so no repaint
    // is needed.
    if (InsertSymbol(mDrawing, mPicturePath, mMessages))
        mSurface->update();
}

void TForm1::miFileSaveClick()
{
    // Opening or Save As sets the path; inserting a symbol does not, so a drawing begun by
    // inserting arrives here without one.
    if (mDrawingPath.isEmpty()) {
        miFileSaveAsClick(); // a drawing made from nothing has no name yet
        return;
    }
    SaveDrawing(mDrawing, mDrawingPath);
}

void TForm1::miFileSaveAsClick()
{
    const std::optional<QString> chosen = tk::Services().SaveFile(SaveDialog1);
    if (!chosen)
        return;
    SaveDialog1.fileName = *chosen;
    // The chosen path replaces the earlier one, so the next plain Save writes to this file without
    // asking.
    mDrawingPath = *chosen;
    SaveDrawing(mDrawing, mDrawingPath);
}

void TForm1::miFileExitClick() { close(); }

void TForm1::MouseMove(int x, int y)
{
    // Off every symbol SymbolAt gives null, which is passed on as it is; all three text panels are
    // rewritten on each move, so no text of an earlier symbol is left by skipping one.
    const HoverTexts texts = HoverTextsOf(mDrawing.SymbolAt(x, y));
    StatusBar1->SetPanelText(pnName, texts.name);
    StatusBar1->SetPanelText(pnValue, texts.valuePanel);
    StatusBar1->SetPanelText(pnPackage, texts.packagePanel);
}

void TForm1::FormPaint(tk::Canvas& canvas) { DrawOutlines(canvas, mDrawing.Objects()); }

void TForm1::FormClose() { mDrawing.Clear(); }

void TForm1::closeEvent(QCloseEvent* event)
{
    // The drawing is released under tk::Guarded before the close event is accepted.
    tk::Guarded([this] { FormClose(); });
    event->accept();
}

} // namespace symbolinsert
