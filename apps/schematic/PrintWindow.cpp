/*
 * Keeps an image canvas as large as the window's client area and hands it to PrintCanvas, whose
 * tk::Error passes through to the caller.
 */
#include "PrintWindow.h"
#include "DrawingRender.h"
#include "toolkit/FileIO.h"

namespace schematic {

namespace {
constexpr QSize kDesignedSize(1088, 750);
} // namespace

TfrmNorvPrint::TfrmNorvPrint() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("frmNorvPrint"));
    setWindowTitle(QStringLiteral("frmPrint"));
    // Having no parent, this window could otherwise count among those that keep the program
    // running.
    setAttribute(Qt::WA_QuitOnClose, false);
    Image1 = new tk::TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    SetClientSize(kDesignedSize);
}

void TfrmNorvPrint::SetClientSize(QSize size)
{
    resize(size);
    Image1->SetCanvasSize(size.width(), size.height());
}

void TfrmNorvPrint::PrintDrawing(const QString& path, QPrinter& printer)
{
    PrintCanvas(Image1->canvas(), printer, tk::ExtractFileName(path));
}

} // namespace schematic
