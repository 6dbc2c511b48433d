#pragma once
#include "settings/MainWindowLink.h"
#include "core/NorvexObject.h"
#include "records/Header.h"
#include "records/SymbolLocator.h"
#include "toolkit/App.h"
#include "toolkit/Canvas.h"
#include "toolkit/Dorlak.h"
#include "toolkit/Errors.h"
#include "toolkit/ImageWidget.h"
#include "toolkit/StatusBar.h"
#include <QAction>
#include <QMainWindow>
#include <QPrinter>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QMenu;

namespace core { class ObjectList; }
namespace records { class Bitmap; }
namespace bmpdebug { class TfrmBmpDebug; }

namespace schematic {

class DrawingScrollArea;
class FindBar;
class TfrmHelp;
class TfrmNorvPrint;
class TfrmPreview;
class TRecentFiles;

// The windows of the application that the main window reaches; they are made after it.
struct AppWindows {
    QWidget* frmLineData = nullptr;
    QWidget* frmJunction = nullptr;
    QWidget* frmDocBox = nullptr;
    QWidget* frmAnnotate = nullptr;
    QWidget* frmBitmap = nullptr;
    bmpdebug::TfrmBmpDebug* frmBmpDebug = nullptr;
    TfrmNorvPrint* frmNorvPrint = nullptr;
};

// The viewer's main window: the drawing on a page-sized canvas in a scroll box, the symbol under
// the mouse in the status bar, and the menus of files, view, object settings and help.
class TForm1 : public QMainWindow, public settings::MainWindowLink {
    Q_OBJECT
public:
    // Status bar panels: a label, then the value it names.
    enum Panel { pnName = 1, pnValue = 3, pnPackage = 5, pnAngle = 7, pnHFlip = 9, pnVFlip = 11 };
    // After the designed panels: the zoom of the view.
    static constexpr int pnZoom = 12;

    // `arguments` is the command line without the program; `settingsPath` the settings file.
    explicit TForm1(QStringList arguments = tk::App::Arguments(), QString settingsPath = tk::App::SettingsPath());
    ~TForm1() override;

    void SetWindows(const AppWindows& windows) { mWindows = windows; }

    // Start-up and end (first showing, closing).
    void FormShow();
    void FormClose();
    // True once --help asked the program to end.
    bool EndRequested() const { return mEndRequested; }

    // Files.
    void OpenWithDialog();
    void LoadDrawing(const QString& path);
    void CloseDrawing();
    void RecentFileChosen(TRecentFiles* sender);
    void miFileOpenClick();
    void miFilePrintClick();
    void miFilePrintSetupClick();
    void miFileExitClick();
    // After the designed File items: the page as PNG, vector PDF or SVG.
    void miFileExportClick();

    // View.
    void FormPaint();
    void DrawAll(tk::Canvas& canvas);
    void SizeCanvasToPage(int index);
    void FormMouseMove(int x, int y);
    void Image1Click();
    void miViewPageClick(QAction* item);
    void miBackgroundClick();
    void miRepaintClick();
    void miFontClick();
    void que1Click();

    // View navigation, after the designed View items.
    void miZoomInClick();
    void miZoomOutClick();
    void miZoomActualClick();
    void miZoomFitClick();
    void miFindClick();
    void miFindNextClick();
    void miFindPreviousClick();

    // Objects and Help.
    void miBitmapClick();
    void miDocBoxClick();
    void miAnnotateClick();
    void miLineDataClick();
    void miJunctionClick();
    void Help2Click();

    // settings::MainWindowLink: a repaint request, changed settings and the pen of the window's
    // own canvas.
    void Repaint() override;
    void SettingsChanged() override { mCanvasStale = true; }
    tk::Pen CurrentPen() const override { return mCanvasPen; }

    // State.
    const core::ObjectList* ObjectList() const { return mObjectList.get(); }
    // The page the headers read set and the View menu changes.
    const records::PageState& Page() const { return mPage; }
    QString CurrentFile;
    bool ExportMode = false;
    records::Bitmap* HoverBitmap = nullptr;
    const tk::Font& CanvasFont() const { return mCanvasFont; }
    QPrinter& Printer() { return mPrinter; }
    TRecentFiles* RecentFiles() const { return mRecentFiles.get(); }
    TfrmHelp* frmHelp() const { return mHelp; }
    TfrmPreview* frmPreview() const { return mPreview.get(); }
    // The client area below the menu: scroll box and status bar.
    QSize ClientSize() const;

    // Components.
    DrawingScrollArea* ScrollBox1;
    tk::TImage* Image1;
    tk::TStatusBar* StatusBar1;
    tk::TDorlak Dorlak1;
    QMenu* miFile;
    QAction* miFileOpen;
    QMenu* miFileList;
    QAction* miFilePrint;
    QAction* miFilePrintSetup;
    QAction* miFileExit;
    QAction* miFileExport;
    QMenu* miView;
    QAction* miFont;
    QAction* miRepaint;
    QAction* miBackground;
    QMenu* miViewPage;
    std::vector<QAction*> miViewPageItems; // A0 to A4, then A to E
    QAction* miZoomIn;
    QAction* miZoomOut;
    QAction* miZoomActual;
    QAction* miZoomFit;
    QAction* miFind;
    QAction* miFindNext;
    QAction* miFindPrevious;
    FindBar* FindBar1;
    QMenu* miObjects;
    QAction* miBitmap;
    QAction* miDocBox;
    QAction* miAnnotate;
    QAction* miLineData;
    QAction* miJunction;
    QAction* que1;
    QMenu* miHelp;
    QAction* Help2;
    QAction* About1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Dropped files are loaded one after the other, as file arguments are.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void BuildClientArea();
    void BuildNavigationMenu();
    void ConnectNavigation();
    void ZoomChanged(int percent);
    void FindSymbol(bool forward);
    void ForgetFind();
    void ShowViewOnPreview();
    // Runs a handler under the general error display.
    template <class Handler>
    void Connect(QAction* item, Handler handler)
    {
        connect(item, &QAction::triggered, this, [this, handler] { tk::Guarded([this, handler] { (this->*handler)(); }); });
    }
    void ShowSettingsWindow(QWidget* window);
    void ReplacePreview(QSize pageSize);
    void RequestEnd();
    void HandleCommandLine();
    void LoadDroppedFiles(const QStringList& paths);
    void FitToWorkArea();
    void SetClientSize(QSize client);
    void ShowHover(const records::Bitmap* symbol);
    // Whether the panels show another symbol than HoverBitmap.
    bool HoverChanged() const;
    void ShowPendingHover();
    void CollectBitmaps();
    void Image1Paint();
    // Paints the canvas when it does not show the current drawing and settings.
    void BringCanvasUpToDate();

    QStringList mArguments;
    QString mSettingsPath;
    QString mSection = QStringLiteral("Main");
    QString mKey = QStringLiteral("File");
    QString mOpenDir;                             // the Open dialog's initial directory
    AppWindows mWindows;
    std::unique_ptr<TRecentFiles> mRecentFiles;
    records::PageState mPage;                     // outlives the headers in the object list
    std::unique_ptr<core::ObjectList> mObjectList; // from the first showing to closing
    // The Bitmap objects of the list by their rectangles (fixed once read), for hover and click.
    records::SymbolLocator mBitmaps;
    // The symbol whose texts the hover panels show (null: empty panels); unset while they may
    // show a symbol of a drawing that is gone, whose address a new symbol can take.
    std::optional<const records::Bitmap*> mShownHover;
    bool mHoverShowPending = false; // the panels follow HoverBitmap at the next turn of the event loop
    std::unique_ptr<TfrmPreview> mPreview;
    TfrmHelp* mHelp = nullptr;                    // owned by the window, made at the first showing
    QPrinter mPrinter{QPrinter::HighResolution};
    tk::Font mCanvasFont;
    tk::Pen mCanvasPen;
    std::optional<std::size_t> mFoundIndex; // the object that the last find went to
    bool mShown = false;
    bool mCanvasStale = true; // the canvas does not show the current drawing and settings
    bool mEndRequested = false;
};

} // namespace schematic
