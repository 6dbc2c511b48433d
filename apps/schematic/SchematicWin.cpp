/*
 * Builds the main window and routes its events to the handlers that load, draw and search. The
 * constructor makes the menus, then the client area, and only then sizes the window and hooks up
 * the recent files and the page preview, since each step uses widgets from the ones before. Menu
 * items run their handlers under tk::Guarded, which shows errors. Mouse moves over the image set
 * HoverBitmap, which a click then uses. Command line and drawing list wait for the first show
 * event; the close event releases the drawing and ends the program.
 */
#include "SchematicWin.h"
#include "DrawingScrollArea.h"
#include "FindBar.h"
#include "Help.h"
#include "Preview.h"
#include "RecentFiles.h"
#include "core/ObjectList.h"
#include "records/Header.h"
#include "toolkit/DesignedSize.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/FormFont.h"
#include "toolkit/IniFile.h"
#include "toolkit/WorkAreaFit.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace schematic {

namespace {

// The designed 1117 x 813 window less the title bar and frame it was designed with.
constexpr QSize kClientSize = tk::DesignedClientSize(1117, 813);
// The canvas until a page size is set, and where it stands in the scroll box.
constexpr QSize kCanvasSize(1090, 713);
constexpr QPoint kCanvasPosition(-1, 0);
constexpr int kStatusBarHeight = 24;
// Status bar panels: label, value, label, value, ..., then the zoom.
const std::vector<int> kPanelWidths = {55, 100, 55, 100, 80, 100, 55, 50, 55, 50, 55, 50, 55};
// The order must follow the Panel enum, because a label's place in this list decides which panel
// it gets.
const QStringList kPanelLabels = {QStringLiteral("Name"),  QStringLiteral("Value"),  QStringLiteral("Package"),
                                  QStringLiteral("Angle"), QStringLiteral("H Flip"), QStringLiteral("V Flip")};
// These are more than captions: miViewPageClick hands the text of the chosen item to
// SetPageByName, and the object names are made from them too. A changed caption therefore asks for
// another page name.
const QStringList kPageCaptions = {QStringLiteral("A0"), QStringLiteral("A1"), QStringLiteral("A2"),
                                   QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("A"),
                                   QStringLiteral("B"),  QStringLiteral("C"),  QStringLiteral("D"),
                                   QStringLiteral("E")};
constexpr int kPageSeparatorAfter = 5; // between the A series and the letter sizes

// The menu owns the action it adds, so callers keep a plain pointer.
QAction* MakeItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

// The parent owns the menu, but it appears nowhere until the caller adds it to a bar or another
// menu. Its action carries the same name, as that action is the entry the user sees there.
QMenu* MakeMenu(QWidget* parent, const QString& name, const QString& caption)
{
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

} // namespace

// The arguments are only stored here. FormShow handles them at the first showing, which leaves
// time to call SetWindows in between.
TForm1::TForm1(QStringList arguments, QString settingsPath)
    : mArguments(std::move(arguments)), mSettingsPath(std::move(settingsPath))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setAttribute(Qt::WA_QuitOnClose, true);
    setAcceptDrops(true);
    tk::ApplyFormFont(*this);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(tk::ToQRgb(records::kWindowColour)));
    setPalette(palette);
    setAutoFillBackground(true);
    mCanvasFont = tk::DesignFormFont();
    mPrinter.setPageOrientation(QPageLayout::Landscape);

    // SetClientSize reads the menu bar's height and resizes the central widget, so both builders
    // must have run before it.
    BuildMenus();
    BuildClientArea();
    SetClientSize(kClientSize);
    new tk::WorkAreaKeeper(this);

    // Takes over the submenu that BuildMenus made, so it cannot come earlier.
    mRecentFiles = std::make_unique<TRecentFiles>(miFileList, mSettingsPath);
    mRecentFiles->OnClick = [this](TRecentFiles* sender) { tk::Guarded([this, sender] { RecentFileChosen(sender); }); };
    // The Open dialog starts beside the program until a file has been chosen in it; OpenWithDialog
    // stores that file's full path, and its directory is used from then on.
    mOpenDir = tk::App::ExeDir();
    const tk::IniFile ini(mSettingsPath);
    if (ini.SectionExists(mSection))
        mOpenDir = tk::ExtractFilePath(ini.ReadString(mSection, mKey, QString()));
    HoverBitmap = nullptr;

    // Registered only now that the widgets exist, since a Repaint through this link goes straight
    // to Image1.
    settings::mainWindow = this;
    mPage.replacePreview = [this](QSize pageSize) { ReplacePreview(pageSize); };
}

// Members such as mPreview are destroyed before the QWidget base deletes the child widgets. A
// viewChanged sent in that gap would run ShowViewOnPreview on a preview pointer that no longer
// exists.
TForm1::~TForm1()
{
    ScrollBox1->disconnect(this); // its children may still signal while the window goes
    // Cleared only while it still names this window, so that another window registered since then
    // keeps its link.
    if (settings::mainWindow == this)
        settings::mainWindow = nullptr;
}

// Items appear in the order they are added here. Connect wraps a handler without parameters; the
// page items need their own lambda because their handler takes the item.
void TForm1::BuildMenus()
{
    miFile = MakeMenu(this, QStringLiteral("File1"), QStringLiteral("&File"));
    miFileOpen = MakeItem(miFile, QStringLiteral("miFileOpen"), QStringLiteral("&Open"));
    miFileList = MakeMenu(this, QStringLiteral("miFileList"), QStringLiteral("Recent Files"));
    miFile->addMenu(miFileList);
    // Greyed out at first, while there are no entries in it.
    miFileList->menuAction()->setEnabled(false);
    miFilePrint = MakeItem(miFile, QStringLiteral("miFilePrint"), QStringLiteral("&Print"));
    miFilePrintSetup = MakeItem(miFile, QStringLiteral("miFilePrintSetup"), QStringLiteral("Print &Setup"));
    miFileExit = MakeItem(miFile, QStringLiteral("miFileExit"), QStringLiteral("E&xit"));
    Connect(miFileOpen, &TForm1::miFileOpenClick);
    Connect(miFilePrint, &TForm1::miFilePrintClick);
    Connect(miFilePrintSetup, &TForm1::miFilePrintSetupClick);
    Connect(miFileExit, &TForm1::miFileExitClick);
    miFile->addSeparator();
    miFileExport = MakeItem(miFile, QStringLiteral("miFileExport"), QStringLiteral("&Export..."));
    Connect(miFileExport, &TForm1::miFileExportClick);

    miView = MakeMenu(this, QStringLiteral("View1"), QStringLiteral("&View"));
    miFont = MakeItem(miView, QStringLiteral("miFont"), QStringLiteral("&Font"));
    miRepaint = MakeItem(miView, QStringLiteral("miRepaint"), QStringLiteral("&Repaint"));
    miBackground = MakeItem(miView, QStringLiteral("miBackground"), QStringLiteral("&Background"));
    miViewPage = MakeMenu(this, QStringLiteral("miViewPage"), QStringLiteral("&Page"));
    miView->addMenu(miViewPage);
    for (int i = 0; i < kPageCaptions.size(); ++i) {
        // The line is drawn before index 5, the letter size A. It is not put in miViewPageItems,
        // so indexes there match kPageCaptions.
        if (i == kPageSeparatorAfter)
            miViewPage->addSeparator();
        QAction* item = MakeItem(miViewPage, QStringLiteral("miViewPage") + kPageCaptions[i], kPageCaptions[i]);
        // The item is captured by value, so each one passes itself on after the loop variable is
        // gone.
        connect(item, &QAction::triggered, this, [this, item] { tk::Guarded([this, item] { miViewPageClick(item); }); });
        miViewPageItems.push_back(item);
    }
    Connect(miFont, &TForm1::miFontClick);
    Connect(miRepaint, &TForm1::miRepaintClick);
    Connect(miBackground, &TForm1::miBackgroundClick);
    BuildNavigationMenu();

    miObjects = MakeMenu(this, QStringLiteral("Objects1"), QStringLiteral("&Objects"));
    miBitmap = MakeItem(miObjects, QStringLiteral("miBitmap"), QStringLiteral("&Bitmap"));
    miDocBox = MakeItem(miObjects, QStringLiteral("miDocBox"), QStringLiteral("DocBox"));
    miAnnotate = MakeItem(miObjects, QStringLiteral("miAnnotate"), QStringLiteral("Annotate"));
    miLineData = MakeItem(miObjects, QStringLiteral("miLineData"), QStringLiteral("Line Data"));
    miJunction = MakeItem(miObjects, QStringLiteral("miJunction"), QStringLiteral("Junction"));
    que1 = MakeItem(miObjects, QStringLiteral("que1"), QStringLiteral("que"));
    Connect(miBitmap, &TForm1::miBitmapClick);
    Connect(miDocBox, &TForm1::miDocBoxClick);
    Connect(miAnnotate, &TForm1::miAnnotateClick);
    Connect(miLineData, &TForm1::miLineDataClick);
    Connect(miJunction, &TForm1::miJunctionClick);
    Connect(que1, &TForm1::que1Click);

    miHelp = MakeMenu(this, QStringLiteral("Help1"), QStringLiteral("&Help"));
    Help2 = MakeItem(miHelp, QStringLiteral("Help2"), QStringLiteral("&Help"));
    About1 = MakeItem(miHelp, QStringLiteral("About1"), QStringLiteral("&About")); // does nothing
    Connect(Help2, &TForm1::Help2Click);

    // The Recent Files and Page menus are left out, as they already hang in File and View.
    for (QMenu* menu : {miFile, miView, miObjects, miHelp})
        menuBar()->addMenu(menu);
}

// Stacks the scroll area, the find bar and the status bar from top to bottom. Only the scroll area
// has a stretch factor, so it takes the spare height when the window grows.
void TForm1::BuildClientArea()
{
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ScrollBox1 = new DrawingScrollArea(client);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1 = new tk::TImage;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetCanvasSize(kCanvasSize.width(), kCanvasSize.height());
    ScrollBox1->SetImage(Image1, kCanvasPosition);
    // Painting is lazy: Repaint only marks the canvas stale, and the drawing is redone when the
    // image's next paint calls this.
    Image1->OnPaint = [this] { Image1Paint(); };
    connect(Image1, &tk::TImage::mouseMoved, this, [this](int x, int y) { FormMouseMove(x, y); });
    // The position of the click is ignored; Image1Click works on the symbol that the last move or
    // find left in HoverBitmap.
    connect(Image1, &tk::TImage::mouseClicked, this, [this](int, int) { tk::Guarded([this] { Image1Click(); }); });
    layout->addWidget(ScrollBox1, 1);
    FindBar1 = new FindBar(client);
    layout->addWidget(FindBar1);

    StatusBar1 = new tk::TStatusBar(kPanelWidths, kStatusBarHeight, client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // Panels past the window's right edge are cut off; they never keep the window wide.
    StatusBar1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Labels take the even panels and values the odd ones after them: "Angle" at index 3 goes to
    // panel 6, and its value to pnAngle, 7.
    for (int i = 0; i < kPanelLabels.size(); ++i)
        StatusBar1->SetPanelText(2 * i, kPanelLabels[i]);
    layout->addWidget(StatusBar1);
    setCentralWidget(client);
    ConnectNavigation();
}

QSize TForm1::ClientSize() const { return centralWidget()->size(); }

// The window's own height includes the menu bar: a client area of 800 x 600 under a 22 pixel menu
// makes a window of 800 x 622. The size hint is used because the bar may not be laid out yet.
void TForm1::SetClientSize(QSize client)
{
    const int menuHeight = menuBar()->sizeHint().height();
    resize(client.width(), client.height() + menuHeight);
    // The layout may not run until the window is shown, so the central widget is sized directly
    // and ClientSize gives the new size at once.
    centralWidget()->resize(client);
}

// Spontaneous show events come from the window system, for example on restoring a minimised
// window, and must not start the program's work again.
void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (mShown || event->spontaneous())
        return;
    // Set before FormShow, which can open dialogs with their own event loop; a show event arriving
    // meanwhile would otherwise start it a second time.
    mShown = true;
    tk::Guarded([this] { FormShow(); });
}

// FormClose runs guarded, so an error in it is displayed and the window still closes. The explicit
// quit ends the program even if settings windows are open.
void TForm1::closeEvent(QCloseEvent* event)
{
    tk::Guarded([this] { FormClose(); });
    event->accept();
    QCoreApplication::quit(); // the program ends with the main window
}

// Nothing resets the flag, so EndRequested stays true from here on.
void TForm1::RequestEnd()
{
    mEndRequested = true;
    tk::App::Terminate();
}

// The pointers are null until SetWindows has been called, and then nothing happens. Raising and
// activating matter for a window that is already open behind others, which show alone would leave
// there.
void TForm1::ShowSettingsWindow(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

// These read mWindows at the moment of the click, so the windows can be handed over after the
// menus are built.
void TForm1::miBitmapClick() { ShowSettingsWindow(mWindows.frmBitmap); }
void TForm1::miDocBoxClick() { ShowSettingsWindow(mWindows.frmDocBox); }
void TForm1::miAnnotateClick() { ShowSettingsWindow(mWindows.frmAnnotate); }
void TForm1::miLineDataClick() { ShowSettingsWindow(mWindows.frmLineData); }
void TForm1::miJunctionClick() { ShowSettingsWindow(mWindows.frmJunction); }

// The help window is made in FormShow; before that there is none to show.
void TForm1::Help2Click()
{
    if (mHelp)
        mHelp->ShowHelp();
}

// Doubles preview positions, the reverse of the halving in ShowViewOnPreview: a click at (30, 40)
// centres the view on (60, 80). The connection goes with the old preview's image, so each new
// preview needs its own.
void TForm1::ReplacePreview(QSize pageSize)
{
    // Dropped first, because the assignment below would build the new preview while the old one
    // still existed.
    mPreview.reset();
    mPreview = std::make_unique<TfrmPreview>(pageSize, this);
    // The preview is a map of the page: a click or drag in it brings that place into view.
    connect(mPreview->Image1, &tk::TImage::mouseDragged, this,
            [this](int x, int y) { ScrollBox1->CentreOn(QPoint(2 * x, 2 * y)); });
    // The new preview has no mark yet, and the next viewChanged may be long in coming.
    ShowViewOnPreview();
}

} // namespace schematic
