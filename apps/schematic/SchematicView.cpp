// The view side of the main window: painting, hover, click, page size, colour and font.
#include "DrawingRender.h"
#include "Preview.h"
#include "SchematicWin.h"
#include "core/ObjectList.h"
#include "records/Bitmap.h"
#include "records/Header.h"
#include "bmpdebug/BmpDebugWindow.h"
#include "toolkit/Cp1252.h"
#include "toolkit/Errors.h"
#include "toolkit/Services.h"
#include <QAction>

namespace schematic {

namespace {

constexpr int kDegreesPerQuarterTurn = 90;

QString YesNo(bool flag) { return flag ? QStringLiteral("yes") : QStringLiteral("no"); }

} // namespace

void TForm1::Repaint()
{
    mCanvasStale = true;
    Image1->update();
}

// Every paint event of the window paints the drawing; the canvas keeps what was painted, so
// only a changed drawing or changed settings are painted into it again.
void TForm1::Image1Paint() { tk::Guarded([this] { BringCanvasUpToDate(); }); }

void TForm1::BringCanvasUpToDate()
{
    if (!mCanvasStale)
        return;
    mCanvasStale = false;
    FormPaint();
}

void TForm1::FormPaint()
{
    DrawAll(Image1->canvas());
    Image1->Changed();
    if (mPreview) {
        RefreshPreview(Image1->canvas(), mPreview->Image1->canvas());
        mPreview->Image1->Changed();
    }
}

void TForm1::DrawAll(tk::Canvas& canvas)
{
    if (mObjectList)
        schematic::DrawAll(*mObjectList, canvas);
}

void TForm1::SizeCanvasToPage(int index)
{
    // A page index outside the table keeps the current size.
    if (const std::optional<QSize> size = records::GetPageSize(index))
        Image1->SetCanvasSize(size->width(), size->height());
    Repaint();
}

void TForm1::CollectBitmaps()
{
    mBitmaps = mObjectList ? records::SymbolLocator(*mObjectList) : records::SymbolLocator();
    mShownHover.reset();
}

void TForm1::FormMouseMove(int x, int y)
{
    // Of overlapping symbols the one earliest in the file wins; a hit includes all four edges.
    HoverBitmap = mBitmaps.At(x, y);
    // The panels follow at the next turn of the event loop, once for all the moves before it: a
    // fast pointer crosses many symbols between two paints of the status bar.
    if (!mHoverShowPending && HoverChanged()) {
        mHoverShowPending = true;
        QMetaObject::invokeMethod(this, [this] { ShowPendingHover(); }, Qt::QueuedConnection);
    }
}

bool TForm1::HoverChanged() const { return !mShownHover || *mShownHover != HoverBitmap; }

void TForm1::ShowPendingHover()
{
    mHoverShowPending = false;
    // Moves that end over the symbol shown (or over none) leave the panels as they are.
    if (HoverChanged())
        ShowHover(HoverBitmap);
}

void TForm1::ShowHover(const records::Bitmap* symbol)
{
    mShownHover = symbol;
    if (!symbol) {
        for (int panel : {pnName, pnValue, pnPackage, pnAngle, pnHFlip, pnVFlip})
            StatusBar1->SetPanelText(panel, QString());
        return;
    }
    StatusBar1->SetPanelText(pnName, tk::FromCp1252(symbol->DesignationText()));
    StatusBar1->SetPanelText(pnValue, tk::FromCp1252(symbol->PackageText()));
    StatusBar1->SetPanelText(pnPackage, tk::FromCp1252(symbol->ValueText()));
    StatusBar1->SetPanelText(pnAngle, QString::number(symbol->Angle() * kDegreesPerQuarterTurn));
    StatusBar1->SetPanelText(pnHFlip, YesNo(symbol->IsHFlipped()));
    StatusBar1->SetPanelText(pnVFlip, YesNo(symbol->IsVFlipped()));
}

void TForm1::Image1Click()
{
    if (!HoverBitmap)
        tk::Services().ShowMessage(QStringLiteral("Please click over a bitmap"));
    else if (mWindows.frmBmpDebug)
        mWindows.frmBmpDebug->Inspect(*HoverBitmap);
}

void TForm1::miViewPageClick(QAction* item)
{
    QString caption = item->text();
    const qsizetype mark = caption.indexOf(QLatin1Char('&'));
    if (mark >= 0)
        caption.remove(mark, 1);
    const QSize size = mPage.SetPageByName(caption);
    Image1->SetCanvasSize(size.width(), size.height());
    Repaint();
}

void TForm1::miBackgroundClick()
{
    if (const std::optional<tk::Colour> colour = tk::Services().ChooseColour(mPage.background)) {
        mPage.background = *colour;
        Repaint();
    }
}

void TForm1::miRepaintClick() { Repaint(); }

void TForm1::miFontClick()
{
    // Either button: the canvas font takes what the dialog holds, which a cancel leaves as it was.
    if (const std::optional<tk::Font> font = tk::Services().ChooseFont(mCanvasFont))
        mCanvasFont = *font;
    Repaint();
}

void TForm1::que1Click()
{
    const QRect frame = frameGeometry();
    tk::Services().ShowMessage(QStringLiteral("%1, %2").arg(frame.width()).arg(frame.height()));
}

} // namespace schematic
