// The file side of the main window: start-up, command line, Open, loading, closing, printing,
// export.
#include "DrawingExport.h"
#include "Help.h"
#include "PrintWindow.h"
#include "RecentFiles.h"
#include "SchematicWin.h"
#include "core/Loader.h"
#include "core/ObjectList.h"
#include "records/Readers.h"
#include "toolkit/FileIO.h"
#include "toolkit/IniFile.h"
#include "toolkit/Services.h"
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>

namespace schematic {

namespace {

const QString kOptionPrefix = QStringLiteral("--");
const QString kExportOption = QStringLiteral("Export");
const QString kHelpOption = QStringLiteral("Help");
const QString kOpenFilter = QStringLiteral("Norvex File (*.s01)");
const QString kExportFilter = QStringLiteral("PNG picture (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)");
const QString kExportDefaultExt = QStringLiteral("png");

} // namespace

void TForm1::FormShow()
{
    mHelp = new TfrmHelp(this, tk::App::ExePath(), mArguments);
    mObjectList = std::make_unique<core::ObjectList>();
    ExportMode = false;
    HandleCommandLine();
    Dorlak1.open();
}

void TForm1::HandleCommandLine()
{
    bool handled = false;
    for (const QString& argument : mArguments) {
        if (!argument.startsWith(kOptionPrefix)) {
            LoadDrawing(argument);
            handled = true;
            continue;
        }
        const QString option = argument.mid(kOptionPrefix.size());
        if (option.compare(kExportOption, Qt::CaseInsensitive) == 0) {
            ExportMode = true;
        } else if (option.compare(kHelpOption, Qt::CaseInsensitive) == 0) {
            mHelp->exec();
            RequestEnd(); // the remaining arguments are still handled
            handled = true;
        } else {
            tk::Services().ShowMessage(QStringLiteral("Parameter '") + option + QStringLiteral("' not recognised"));
        }
    }
    if (!handled)
        OpenWithDialog();
}

void TForm1::OpenWithDialog()
{
    tk::FileDialogOptions options;
    options.filter = kOpenFilter;
    options.initialDir = mOpenDir;
    const std::optional<QString> chosen = tk::Services().OpenFile(options);
    if (!chosen)
        return;
    mOpenDir = tk::ExtractFilePath(*chosen);
    tk::IniFile(mSettingsPath).WriteString(mSection, mKey, *chosen);
    LoadDrawing(*chosen);
}

void TForm1::miFileOpenClick()
{
    OpenWithDialog();
    Repaint();
}

void TForm1::RecentFileChosen(TRecentFiles* sender)
{
    LoadDrawing(sender->ChosenFile());
}

void TForm1::CloseDrawing()
{
    if (!mObjectList || mObjectList->Empty())
        return;
    mRecentFiles->AddFile(CurrentFile);
    HoverBitmap = nullptr;
    ForgetFind();
    mBitmaps = records::SymbolLocator();
    mShownHover.reset();
    mObjectList->ClearObjects();
}

void TForm1::LoadDrawing(const QString& path)
{
    if (!mObjectList)
        return; // files can be loaded from the first showing on
    core::LoadOptions options;
    options.exportMode = ExportMode;
    options.beforeClear = [this] { CloseDrawing(); };
    options.afterRead = [this, &path] {
        // Kept absolute, so that the recent-files entry made from it opens from any directory.
        CurrentFile = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        setWindowTitle(tk::ExtractFileName(path));
    };
    tk::DialogMessageSink messages;
    core::LoadResult result;
    try {
        result = core::LoadDrawingFile(path, records::StandardReaders(mPage), messages, *mObjectList, options);
    } catch (...) {
        // What was read before the failure stays in the list and is drawn.
        CollectBitmaps();
        Repaint();
        throw;
    }
    if (!result.found)
        return;
    CollectBitmaps();
    if (!result.completed) {
        Repaint(); // the records read so far are drawn; size and title stay
        return;
    }
    if (result.pageIndex)
        SizeCanvasToPage(*result.pageIndex);
    else
        Repaint(); // without a header the canvas keeps its size
    FitToWorkArea();
    tk::App::SetTitle(windowTitle());
}

void TForm1::FitToWorkArea()
{
    const QRect area = tk::App::WorkArea();
    // What the frame and the menu take around the client area, once the window is on screen.
    const QSize decoration = frameGeometry().size() - size() + QSize(0, menuBar()->sizeHint().height());
    const QSize canvas = Image1->ShownSize();
    SetClientSize(QSize(std::min(canvas.width(), area.width() - decoration.width()),
                        std::min(canvas.height(), area.height() - decoration.height())));
}

void TForm1::miFilePrintClick()
{
    if (!tk::Services().Print(mPrinter) || !mWindows.frmNorvPrint)
        return;
    mWindows.frmNorvPrint->SetClientSize(QSize(Image1->canvas().Width(), Image1->canvas().Height()));
    DrawAll(mWindows.frmNorvPrint->Image1->canvas());
    mWindows.frmNorvPrint->PrintDrawing(CurrentFile, mPrinter);
}

void TForm1::miFilePrintSetupClick() { tk::Services().PrinterSetup(mPrinter); }

void TForm1::miFileExitClick() { close(); }

void TForm1::miFileExportClick()
{
    if (!mObjectList)
        return;
    tk::FileDialogOptions options;
    options.title = QStringLiteral("Export");
    options.filter = kExportFilter;
    options.initialDir = tk::ExtractFilePath(CurrentFile);
    options.fileName = QFileInfo(CurrentFile).completeBaseName();
    options.defaultExt = kExportDefaultExt;
    const std::optional<QString> path = tk::Services().SaveFile(options);
    if (!path)
        return;
    BringCanvasUpToDate();
    ExportDrawing(*mObjectList, Image1->canvas(), *path, tk::ExtractFileName(CurrentFile));
}

void TForm1::FormClose()
{
    CloseDrawing();
    mObjectList.reset();
    mRecentFiles.reset(); // writes the list when it changed
    Dorlak1.close();
}

} // namespace schematic
