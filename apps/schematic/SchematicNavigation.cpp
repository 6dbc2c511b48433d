// The navigation side of the main window: zoom, find, and the preview as a map of the view.
#include "DrawingScrollArea.h"
#include "FindBar.h"
#include "Preview.h"
#include "SchematicWin.h"
#include "SymbolFinder.h"
#include "ZoomSteps.h"
#include "core/ObjectList.h"
#include "toolkit/Errors.h"
#include "toolkit/IniFile.h"
#include "toolkit/Services.h"
#include <QAction>
#include <QMenu>

namespace schematic {

namespace {

// ConnectNavigation reads the zoom under this section and key and ZoomChanged writes it there; if
// the two used different names, a saved zoom would not come back.
const QString kViewSection = QStringLiteral("View");
const QString kZoomKey = QStringLiteral("Zoom");

// Only %1 is a place marker, the last % stays as text: 150 gives "150%".
QString ZoomText(int percent) { return QStringLiteral("%1%").arg(percent); }

QAction* MakeNavigationItem(QMenu* menu, const QString& name, const QString& caption,
                            const QList<QKeySequence>& keys)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcuts(keys);
    return item;
}

} // namespace

// Called from BuildMenus after the designed View items, so these land below them. The scroll area
// and the find bar do not exist yet at that point; the handlers touch them only when an item is
// triggered.
void TForm1::BuildNavigationMenu()
{
    miView->addSeparator();
    // Ctrl+= is added because on many keyboards the plus sign is Shift on that key; with it,
    // zooming in needs no Shift.
    miZoomIn = MakeNavigationItem(miView, QStringLiteral("miZoomIn"), QStringLiteral("Zoom &In"),
                                  {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    miZoomOut = MakeNavigationItem(miView, QStringLiteral("miZoomOut"), QStringLiteral("Zoom &Out"),
                                   {QKeySequence::ZoomOut});
    miZoomActual = MakeNavigationItem(miView, QStringLiteral("miZoomActual"), QStringLiteral("&100%"),
                                      {QKeySequence(Qt::CTRL | Qt::Key_0)});
    miZoomFit = MakeNavigationItem(miView, QStringLiteral("miZoomFit"), QStringLiteral("Fi&t Page"),
                                   {QKeySequence(Qt::CTRL | Qt::Key_9), QKeySequence(Qt::Key_F)});
    miView->addSeparator();
    miFind = MakeNavigationItem(miView, QStringLiteral("miFind"), QStringLiteral("F&ind..."), {QKeySequence::Find});
    miFindNext = MakeNavigationItem(miView, QStringLiteral("miFindNext"), QStringLiteral("Find &Next"),
                                    {QKeySequence(Qt::Key_F3)});
    miFindPrevious = MakeNavigationItem(miView, QStringLiteral("miFindPrevious"), QStringLiteral("Find Pre&vious"),
                                        {QKeySequence(Qt::SHIFT | Qt::Key_F3)});
    Connect(miZoomIn, &TForm1::miZoomInClick);
    Connect(miZoomOut, &TForm1::miZoomOutClick);
    Connect(miZoomActual, &TForm1::miZoomActualClick);
    Connect(miZoomFit, &TForm1::miZoomFitClick);
    Connect(miFind, &TForm1::miFindClick);
    Connect(miFindNext, &TForm1::miFindNextClick);
    Connect(miFindPrevious, &TForm1::miFindPreviousClick);
}

// Needs ScrollBox1, FindBar1 and StatusBar1, so BuildClientArea calls it last. The stored zoom is
// set before zoomChanged is connected; the other way round, restoring it could write it straight
// back.
void TForm1::ConnectNavigation()
{
    // The zoom of the last session; only a change by the user is written back.
    ScrollBox1->Image()->SetZoom(ClampZoom(tk::IniFile(mSettingsPath).ReadInteger(kViewSection, kZoomKey, kActualSizeZoom)));
    // Nothing listens to zoomChanged yet, so the panel gets its first text here.
    StatusBar1->SetPanelText(pnZoom, ZoomText(ScrollBox1->Zoom()));
    connect(ScrollBox1, &DrawingScrollArea::zoomChanged, this, [this](int percent) {
        tk::Guarded([this, percent] { ZoomChanged(percent); });
    });
    connect(ScrollBox1, &DrawingScrollArea::viewChanged, this, [this] { ShowViewOnPreview(); });
    connect(FindBar1, &FindBar::nextRequested, this, [this] { tk::Guarded([this] { miFindNextClick(); }); });
    connect(FindBar1, &FindBar::previousRequested, this, [this] { tk::Guarded([this] { miFindPreviousClick(); }); });
    connect(FindBar1, &FindBar::closed, ScrollBox1, [this] { ScrollBox1->setFocus(); });
}

// Runs for each zoomChanged signal, so the menu handlers only set the zoom and leave the panel and
// the settings file to this method.
void TForm1::ZoomChanged(int percent)
{
    StatusBar1->SetPanelText(pnZoom, ZoomText(percent));
    tk::IniFile(mSettingsPath).WriteInteger(kViewSection, kZoomKey, percent);
}

void TForm1::miZoomInClick() { ScrollBox1->SetZoom(NextZoomStep(ScrollBox1->Zoom())); }

void TForm1::miZoomOutClick() { ScrollBox1->SetZoom(PreviousZoomStep(ScrollBox1->Zoom())); }

void TForm1::miZoomActualClick() { ScrollBox1->SetZoom(kActualSizeZoom); }

// maximumViewportSize is the viewport as it would be without scroll bars, so the result does not
// depend on whether they are showing now.
void TForm1::miZoomFitClick()
{
    const QSize canvas(Image1->canvas().Width(), Image1->canvas().Height());
    ScrollBox1->SetZoom(FitZoom(canvas, ScrollBox1->maximumViewportSize()));
}

void TForm1::miFindClick() { FindBar1->Open(); }

void TForm1::miFindNextClick() { FindSymbol(true); }

void TForm1::miFindPreviousClick() { FindSymbol(false); }

// Goes on from mFoundIndex in the given direction; the index is unset before the first find, after
// a failed one and after a drawing is closed.
void TForm1::FindSymbol(bool forward)
{
    const QString text = FindBar1->Text();
    if (text.isEmpty() || !mObjectList) {
        FindBar1->Open(); // nothing to look for yet: ask for it
        return;
    }
    // The qualified name is needed: inside the class, the member FindSymbol hides the free
    // function.
    const std::optional<FoundSymbol> found = schematic::FindSymbol(*mObjectList, text, mFoundIndex, forward);
    if (!found) {
        // Takes the old mark away before the message shows, and the next search starts without a
        // previous hit.
        ForgetFind();
        tk::Services().ShowMessage(QStringLiteral("No symbol matches '%1'").arg(text));
        return;
    }
    mFoundIndex = found->index;
    // Both corners belong to the rectangle: left 10 and right 19 make a width of 10.
    const QRect extent(QPoint(found->extent.left, found->extent.top), QPoint(found->extent.right, found->extent.bottom));
    ScrollBox1->CentreOn(extent.center());
    Image1->SetMarkedRect(extent);
    // The found symbol counts as hovered until the next mouse move, so a click on the drawing
    // inspects it. ShowHover is called directly, without the queued step that mouse moves take.
    HoverBitmap = found->symbol;
    ShowHover(HoverBitmap);
}

// CloseDrawing calls this before it clears the objects, since the index and the mark belong to the
// list that is going.
void TForm1::ForgetFind()
{
    mFoundIndex.reset();
    Image1->SetMarkedRect(std::nullopt);
}

// Runs on each viewChanged and once for each new preview. Before ReplacePreview has first run
// there is no preview to mark.
void TForm1::ShowViewOnPreview()
{
    if (!mPreview)
        return;
    // The preview is half the page: each of its pixels stands for a block of 2 x 2.
    const QRect visible = ScrollBox1->VisibleCanvasRect();
    // Corners are halved, not the size: a view from (100, 50) to (499, 349) is marked from (50,
    // 25) to (249, 174). An empty view removes the mark.
    if (visible.isEmpty())
        mPreview->Image1->SetMarkedRect(std::nullopt);
    else
        mPreview->Image1->SetMarkedRect(QRect(QPoint(visible.left() / 2, visible.top() / 2),
                                              QPoint(visible.right() / 2, visible.bottom() / 2)));
}

} // namespace schematic
