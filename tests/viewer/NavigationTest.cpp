// Zoom, pan, find and the preview as a map, driven by key, mouse and wheel events.
#include "ViewerFixture.h"
#include "apps/schematic/DrawingScrollArea.h"
#include "apps/schematic/FindBar.h"
#include "apps/schematic/Preview.h"
#include "apps/schematic/ZoomSteps.h"
#include "bmpdebug/BmpDebugWindow.h"
#include "toolkit/IniFile.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

using support::BitmapRecord;
using support::Concat;
using support::HeaderRecord;
using viewertest::Flush;
using viewertest::kA0Code;
using viewertest::kA4Code;
using viewertest::ViewerTest;
using viewertest::WhenShown;

// Qt gives wheel angles in eighths of a degree, and a usual mouse wheel turns 15 degrees a notch:
// 15 * 8 = 120.
constexpr int kWheelNotch = 120;

// A symbol with a 31 x 31 body whose top-left corner stands at (x, y): its rectangle runs from
// (x, y) to (x + 31, y + 31), edges included.
support::BitmapFields Symbol(const std::string& designation, std::uint16_t x, std::uint16_t y,
                           const std::string& value = "VAL", const std::string& package = "PKG")
{
    support::BitmapFields fields;
    fields.units = {support::UnitFields{1, 3, 3}};
    fields.pictureArea = support::PictureBytes(31, 31, {"#"});
    fields.designation = designation;
    fields.value = value;
    fields.package = package;
    fields.posX = x;
    fields.posY = y;
    return fields;
}

class Navigation : public ViewerTest {
protected:
    // Starts on `records` and makes the main window the active one, so that its keys work.
    void StartOn(const support::Bytes& records)
    {
        Start({Drawing(QStringLiteral("nav.s01"), records)});
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }
    schematic::DrawingScrollArea& Area() { return *Window().ScrollBox1; }
    QWidget* Viewport() { return Area().viewport(); }
    // The scroll position equals the canvas point at the viewport's top-left corner only at 100%;
    // at other zooms use CanvasAt.
    QPoint Scroll() { return {Area().horizontalScrollBar()->value(), Area().verticalScrollBar()->value()}; }
    // A scroll bar clamps its value to its range, so the page must be larger than the viewport for
    // the position to be reached. The tests that scroll therefore use an A0 page.
    void ScrollTo(QPoint to)
    {
        Area().horizontalScrollBar()->setValue(to.x());
        Area().verticalScrollBar()->setValue(to.y());
    }
    // The panels follow the pointer at the next turn of the event loop.
    QString Panel(int index)
    {
        Flush();
        return Window().StatusBar1->PanelText(index);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the widget that has the focus, as they would from a keyboard, so Return
        // reaches the find bar's edit while that is focused. The main window is the fallback when
        // nothing has the focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &Window(),
                        static_cast<Qt::Key>(key), modifiers);
        Flush();
    }
    void Wheel(QPoint at, int angle, Qt::KeyboardModifiers modifiers)
    {
        // The turn is always vertical, even with Shift held, so any sideways movement comes from
        // how the scroll area treats the modifier. The pixel delta stays empty, which leaves the
        // angle as the only measure of the turn.
        QWheelEvent wheel(at, Viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Viewport(), &wheel);
        Flush();
    }
    // The canvas pixel shown at a point of the viewport.
    QPoint CanvasAt(QPoint viewportPoint)
    {
        // Two steps: mapFrom takes out the scroll offset, then ToCanvas takes out the zoom.
        // ShownAt goes the opposite way, so the order is reversed there.
        return Window().Image1->ToCanvas(Window().Image1->mapFrom(Viewport(), viewportPoint));
    }
    // Where the middle of a canvas rectangle appears in the viewport.
    QPoint ShownAt(QPoint canvasPoint)
    {
        return Window().Image1->mapTo(Viewport(), Window().Image1->FromCanvas(canvasPoint));
    }
    // Opens the settings anew at each call, so it sees what the viewer has written by then. The
    // default of -1 is no possible zoom and therefore means that the key is absent.
    int ZoomSetting() { return tk::IniFile(SettingsPath()).ReadInteger(QStringLiteral("View"), QStringLiteral("Zoom"), -1); }
};

TEST_F(Navigation, TheNewViewItemsComeAfterTheDesignedOnes)
{
    StartOn(HeaderRecord(kA4Code));
    const QList<QAction*> items = Window().miView->actions();
    // Must be fatal: the next lines index the first four items without a further check.
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items[0], Window().miFont);
    EXPECT_EQ(items[1], Window().miRepaint);
    EXPECT_EQ(items[2], Window().miBackground);
    EXPECT_EQ(items[3], Window().miViewPage->menuAction());
    QStringList added;
    // Separators are left out, so the check fixes the order of the added items but not how they
    // are grouped.
    for (qsizetype i = 4; i < items.size(); ++i)
        if (!items[i]->isSeparator())
            added.append(items[i]->text());
    EXPECT_EQ(added, (QStringList{QStringLiteral("Zoom &In"), QStringLiteral("Zoom &Out"), QStringLiteral("&100%"),
                                  QStringLiteral("Fi&t Page"), QStringLiteral("F&ind..."), QStringLiteral("Find &Next"),
                                  QStringLiteral("Find Pre&vious")}));
    EXPECT_EQ(Panel(schematic::TForm1::pnZoom), QStringLiteral("100%"));
    EXPECT_EQ(Window().Image1->Zoom(), 100);
    EXPECT_EQ(ZoomSetting(), -1) << "nothing is written until the user zooms";
}

TEST_F(Navigation, ZoomKeysStepShowTheZoomAndKeepItForTheNextStart)
{
    StartOn(HeaderRecord(kA4Code));
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    };
    // Each step starts from the zoom the previous one left: 100 to 150, 200, back to 150, reset to
    // 100, then down to 67. The order of the rows therefore matters.
    for (const Step& step : {Step{Qt::Key_Plus, Qt::ControlModifier, 150}, Step{Qt::Key_Equal, Qt::ControlModifier, 200},
                             Step{Qt::Key_Minus, Qt::ControlModifier, 150}, Step{Qt::Key_0, Qt::ControlModifier, 100},
                             Step{Qt::Key_Minus, Qt::ControlModifier, 67}}) {
        Key(step.key, step.modifiers);
        EXPECT_EQ(Window().Image1->Zoom(), step.zoom) << step.zoom;
        EXPECT_EQ(Panel(schematic::TForm1::pnZoom), QStringLiteral("%1%").arg(step.zoom));
        // Integer division rounds down: at 67% the A4 page is 1110 * 67 / 100 = 743 wide and 720 *
        // 67 / 100 = 482 high.
        EXPECT_EQ(Window().Image1->size(), QSize(1110 * step.zoom / 100, 720 * step.zoom / 100));
    }
    EXPECT_EQ(ZoomSetting(), 67);
    // The first run has to end before the second starts, so that the 67% can only come from the
    // settings. No drawing is opened the second time, which shows that the zoom does not depend on
    // one.
    End();

    Start({});
    EXPECT_EQ(Window().Image1->Zoom(), 67);
    EXPECT_EQ(Panel(schematic::TForm1::pnZoom), QStringLiteral("67%"));
}

TEST_F(Navigation, ZoomStopsAtItsLimits)
{
    StartOn(HeaderRecord(kA4Code));
    // Twenty triggers must be enough to go from 100% to the smallest zoom, and below from the
    // smallest to the largest. Surplus triggers at a limit must leave the zoom there; raise the
    // count if many steps are added.
    for (int i = 0; i < 20; ++i)
        Window().miZoomOut->trigger();
    EXPECT_EQ(Window().Image1->Zoom(), schematic::kMinZoom);
    for (int i = 0; i < 20; ++i)
        Window().miZoomIn->trigger();
    EXPECT_EQ(Window().Image1->Zoom(), schematic::kMaxZoom);
    EXPECT_EQ(Panel(schematic::TForm1::pnZoom), QStringLiteral("800%"));
}

// The values are given in the order from, next, previous: {100, 150, 67} means that zooming in
// from 100 gives 150 and zooming out gives 67. At a limit the neighbour is the limit itself, as in
// {10, 15, 10}.
struct StepCase {
    int from, next, previous;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StepCase; without it a failing case would be printed as raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << "from " << c.from; }

class ZoomStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(ZoomStep, ZoomInAndOutGoToTheNeighbouringStepsWithinTheLimits)
{
    EXPECT_EQ(schematic::NextZoomStep(GetParam().from), GetParam().next);
    EXPECT_EQ(schematic::PreviousZoomStep(GetParam().from), GetParam().previous);
}

// 23 % and 170 % are zooms that fitting a page can give, between two steps.
INSTANTIATE_TEST_SUITE_P(Steps, ZoomStep,
                         ::testing::Values(StepCase{100, 150, 67}, StepCase{23, 25, 20}, StepCase{170, 200, 150},
                                           StepCase{10, 15, 10}, StepCase{800, 800, 600}));

TEST_F(Navigation, AZoomSettingOutsideTheLimitsOrUnreadableIsKeptInsideThem)
{
    struct Case {
        QString stored;
        int zoom;
    };
    // 5000 is too large and becomes 800, 2 is too small and becomes 10, and text that is no number
    // gives the normal 100.
    for (const Case& c : {Case{QStringLiteral("5000"), 800}, Case{QStringLiteral("2"), 10},
                          Case{QStringLiteral("big"), 100}}) {
        // Written before Start, because the viewer takes its zoom from the settings when it
        // starts. End at the foot of the loop lets the next value meet a fresh viewer.
        tk::IniFile(SettingsPath()).WriteString(QStringLiteral("View"), QStringLiteral("Zoom"), c.stored);
        Start({});
        EXPECT_EQ(Window().Image1->Zoom(), c.zoom) << c.stored.toStdString();
        EXPECT_EQ(Panel(schematic::TForm1::pnZoom), QStringLiteral("%1%").arg(c.zoom));
        End();
    }
}

TEST_F(Navigation, FitShowsTheWholePageWithoutScrollBars)
{
    // At 100% this page is 4460 x 3150 pixels, larger than the viewport, so fitting it has to
    // shrink it.
    StartOn(HeaderRecord(kA0Code));
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_9, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        // Back to 100% first; otherwise the second shortcut would pass on the zoom that the first
        // one left behind, even if it did nothing.
        Key(Qt::Key_0, Qt::ControlModifier);
        Key(key, modifiers);
        const QSize shown = Window().Image1->size();
        EXPECT_LT(Window().Image1->Zoom(), 100);
        EXPECT_LE(shown.width(), Viewport()->width());
        EXPECT_LE(shown.height(), Viewport()->height());
        // One percent more would not fit.
        EXPECT_TRUE(4460 * (Window().Image1->Zoom() + 1) / 100 > Viewport()->width() ||
                    3150 * (Window().Image1->Zoom() + 1) / 100 > Viewport()->height());
        // A maximum of 0 means that there is nothing to scroll in that direction.
        EXPECT_EQ(Area().horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(Area().verticalScrollBar()->maximum(), 0);
    }
}

TEST_F(Navigation, ControlWheelZoomsAboutTheMousePosition)
{
    StartOn(HeaderRecord(kA0Code));
    // Away from the page's edges, so that the scroll bars have room to move both ways and clamping
    // does not shift the point under the mouse.
    ScrollTo({1000, 800});
    const QPoint mouse(150, 100);
    const QPoint under = CanvasAt(mouse);
    Wheel(mouse, kWheelNotch, Qt::ControlModifier);
    EXPECT_EQ(Window().Image1->Zoom(), 150);
    EXPECT_EQ(Panel(schematic::TForm1::pnZoom), QStringLiteral("150%"));
    // Zoomed sizes and scroll positions are whole pixels, so the point under the mouse may move by
    // a rounding error. The second check compares with the same starting point after another zoom
    // and allows one pixel more.
    EXPECT_LE((CanvasAt(mouse) - under).manhattanLength(), 1);
    // Two notches in one event count as two steps down, 150 to 100 to 67.
    Wheel(mouse, -2 * kWheelNotch, Qt::ControlModifier);
    EXPECT_EQ(Window().Image1->Zoom(), 67);
    EXPECT_LE((CanvasAt(mouse) - under).manhattanLength(), 2);
}

TEST_F(Navigation, WheelScrollsDownAndShiftWheelAcross)
{
    StartOn(HeaderRecord(kA0Code));
    ScrollTo({500, 500});
    Wheel({100, 100}, -kWheelNotch, Qt::NoModifier);
    EXPECT_EQ(Scroll().x(), 500);
    EXPECT_GT(Scroll().y(), 500);
    const int down = Scroll().y();
    // Starts from the position after the downward scroll: x has to grow while y stays exactly
    // where it was. The opposite notch then has to restore x to 500, so both directions move by
    // the same amount.
    Wheel({100, 100}, -kWheelNotch, Qt::ShiftModifier);
    EXPECT_GT(Scroll().x(), 500);
    EXPECT_EQ(Scroll().y(), down);
    Wheel({100, 100}, kWheelNotch, Qt::ShiftModifier);
    EXPECT_EQ(Scroll(), QPoint(500, down));
}

TEST_F(Navigation, MiddleDragAndSpaceLeftDragPanWithoutClicking)
{
    StartOn(Concat({HeaderRecord(kA0Code), BitmapRecord(Symbol("U1", 1000, 800))}));
    ScrollTo({900, 700});
    QWidget* image = Window().Image1;
    // Mouse events are sent to the image widget, so the viewport point is converted to the image's
    // coordinates first. The page follows the pointer, so the scroll position moves against the
    // drag: dragging by (-100, -50) takes (900, 700) to (1000, 750).
    const QPoint from = image->mapFrom(Viewport(), QPoint(300, 200));
    QTest::mousePress(image, Qt::MiddleButton, {}, from);
    QTest::mouseMove(image, from + QPoint(-100, -50));
    QTest::mouseRelease(image, Qt::MiddleButton, {}, from + QPoint(-100, -50));
    EXPECT_EQ(Scroll(), QPoint(1000, 750));

    // Space held: the left button pans too, over a symbol, and opens no inspector.
    Area().setFocus();
    // Space is released only after the mouse button, so it is held for the whole drag. The page
    // moves right and down by (40, 30), which lowers the scroll position from (1000, 750) to (960,
    // 720).
    QTest::keyPress(&Area(), Qt::Key_Space);
    // Converted again, because the first pan moved the image under the viewport and the earlier
    // coordinates no longer fit.
    const QPoint start = image->mapFrom(Viewport(), QPoint(100, 100));
    QTest::mousePress(image, Qt::LeftButton, {}, start);
    QTest::mouseMove(image, start + QPoint(40, 30));
    QTest::mouseRelease(image, Qt::LeftButton, {}, start + QPoint(40, 30));
    QTest::keyRelease(&Area(), Qt::Key_Space);
    EXPECT_EQ(Scroll(), QPoint(960, 720));
    EXPECT_TRUE(mDialogs.messages.isEmpty());
    EXPECT_EQ(mApp->frmBmpDebug->CsvLines().size(), 1u) << "only the table's heading";

    // Without Space the left button clicks again.
    QTest::mouseClick(image, Qt::LeftButton, {}, image->mapFrom(Viewport(), QPoint(5, 5)));
    EXPECT_EQ(mDialogs.messages, QStringList{QStringLiteral("Please click over a bitmap")});
}

// Hover and click at each zoom on the edges of U1 (100, 100)-(131, 131), with U2 from x 136.
struct EdgeCase {
    int zoom;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.zoom << "%"; }

// Navigation is already a test fixture, so only the parameter interface is added; deriving from
// TestWithParam as well would bring in a second Test base.
class EdgesAtZoom : public Navigation, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgesAtZoom, HoverAndClickHitTheSymbolUpToEveryEdge)
{
    const int zoom = GetParam().zoom;
    StartOn(Concat({HeaderRecord(kA4Code), BitmapRecord(Symbol("U1", 100, 100)), BitmapRecord(Symbol("U2", 136, 100))}));
    Area().SetZoom(zoom);
    // Roughly the middle of the area under test: x 118 is halfway between the left edges at 100
    // and 136, and y 116 is halfway down U1.
    Area().CentreOn({118, 116});
    // Screen pixels of U1's edge pixels: 100 and 131 + 1 are multiples of 4, so every zoom here
    // shows the rectangle from pixel 100 * z to pixel 132 * z - 1 exactly.
    const int first = 100 * zoom / 100, last = 132 * zoom / 100 - 1, middle = (first + last) / 2;
    struct Point {
        int x, y;
        QString name;
    };
    const QString u1 = QStringLiteral("U1");
    // Four points on U1's edges, four one pixel outside them, and one on U2's left edge. An empty
    // name means that the panel must be cleared, not left with the last symbol.
    for (const Point& p : {Point{first, middle, u1}, Point{last, middle, u1}, Point{middle, first, u1},
                           Point{middle, last, u1}, Point{first - 1, middle, {}}, Point{middle, first - 1, {}},
                           Point{middle, last + 1, {}}, Point{last + 1, middle, {}},
                           Point{136 * zoom / 100, middle, QStringLiteral("U2")}}) {
        QTest::mouseMove(Window().Image1, QPoint(p.x, p.y));
        EXPECT_EQ(Panel(schematic::TForm1::pnName), p.name) << "at " << p.x << "," << p.y;
    }

    // A click opens the inspector on the symbol under the mouse: U1 at its bottom-right corner,
    // then U2 at its left edge.
    for (const Point& p : {Point{last, last, u1}, Point{136 * zoom / 100, first, QStringLiteral("U2")}}) {
        QTest::mouseMove(Window().Image1, QPoint(p.x, p.y));
        // Arranged before the click, since the click is what opens the inspector; the callback
        // closes it with OK.
        WhenShown([&] { mApp->frmBmpDebug->btnOk->click(); });
        QTest::mouseClick(Window().Image1, Qt::LeftButton, {}, QPoint(p.x, p.y));
        ASSERT_FALSE(mApp->frmBmpDebug->CsvLines().empty());
        // The first field of the newest line is the symbol's designation.
        EXPECT_EQ(QString::fromStdString(mApp->frmBmpDebug->CsvLines().back()).section(',', 0, 0), p.name);
    }
    // The heading and one line for each of the two clicks.
    EXPECT_EQ(mApp->frmBmpDebug->CsvLines().size(), 3u);
    EXPECT_TRUE(mDialogs.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Zooms, EdgesAtZoom,
                         ::testing::Values(EdgeCase{25}, EdgeCase{50}, EdgeCase{100}, EdgeCase{200}, EdgeCase{800}));

// Places three symbols far apart on an A0 page, so that showing a found one in the middle needs
// scrolling. Search drives the find bar by keys alone, and ExpectFound checks the status bar, the
// outline and the scroll position together.
class Find : public Navigation {
protected:
    void StartOnParts()
    {
        // The file order R1, U1, R2 differs from the order down the page, where R2 comes first, so
        // a search by position would be noticed. R1 and R2 share the package 0805, with U1 between
        // them as the one to skip.
        StartOn(Concat({HeaderRecord(kA0Code), BitmapRecord(Symbol("R1", 3000, 2500, "10K", "0805")),
                        BitmapRecord(Symbol("U1", 2000, 1500, "7400", "DIP14")),
                        BitmapRecord(Symbol("R2", 4000, 600, "4K7", "0805"))}));
    }
    // May be called again while the bar is open. The text is typed without clearing the edit, so
    // this relies on Ctrl+F leaving the old text selected or gone; otherwise a second search would
    // look for both texts joined.
    void Search(const QString& text)
    {
        Key(Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(Window().FindBar1->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), Window().FindBar1->edit);
        QTest::keyClicks(Window().FindBar1->edit, text);
        Key(Qt::Key_Return);
    }
    // The found symbol: shown in the middle of the view, outlined, and in the status bar.
    void ExpectFound(const QString& name, QRect extent)
    {
        EXPECT_EQ(Panel(schematic::TForm1::pnName), name);
        EXPECT_EQ(Window().Image1->MarkedRect(), std::optional<QRect>(extent));
        // Two pixels of tolerance cover the rounding of the two centres, as the symbol's sides are
        // an even 32 pixels.
        EXPECT_LE((ShownAt(extent.center()) - Viewport()->rect().center()).manhattanLength(), 2) << name.toStdString();
    }
};

// A QRect made from two points includes both corners, so 3000 to 3031 is 32 pixels wide, matching
// the rectangle that Symbol describes.
const QRect kR1(QPoint(3000, 2500), QPoint(3031, 2531));
const QRect kU1(QPoint(2000, 1500), QPoint(2031, 1531));
const QRect kR2(QPoint(4000, 600), QPoint(4031, 631));

TEST_F(Find, EnterAndF3GoForwardInFileOrderAndShiftF3Back)
{
    StartOnParts();
    Search(QStringLiteral("0805"));
    ExpectFound(QStringLiteral("R1"), kR1);
    Key(Qt::Key_F3);
    ExpectFound(QStringLiteral("R2"), kR2);
    // R2 is the last match in the file, so going forward wraps round to R1. Shift+F3 then wraps
    // the other way, from R1 back to R2, and Return goes forward again like F3.
    Key(Qt::Key_F3);
    ExpectFound(QStringLiteral("R1"), kR1);
    Key(Qt::Key_F3, Qt::ShiftModifier);
    ExpectFound(QStringLiteral("R2"), kR2);
    Key(Qt::Key_Return);
    ExpectFound(QStringLiteral("R1"), kR1);
    EXPECT_TRUE(mDialogs.messages.isEmpty());
}

TEST_F(Find, DesignationValueAndPackageMatchInAnyCaseAndInPart)
{
    StartOnParts();
    struct Case {
        QString text, name;
        QRect extent;
    };
    // Each text matches exactly one symbol, so the result does not depend on where the previous
    // search stopped. Together they cover the designation (u1), the value (4k in 4K7, 10k) and the
    // package (dip in DIP14).
    for (const Case& c : {Case{QStringLiteral("u1"), QStringLiteral("U1"), kU1},
                          Case{QStringLiteral("4k"), QStringLiteral("R2"), kR2},
                          Case{QStringLiteral("dip"), QStringLiteral("U1"), kU1},
                          Case{QStringLiteral("10k"), QStringLiteral("R1"), kR1}}) {
        Search(c.text);
        ExpectFound(c.name, c.extent);
    }
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Window().FindBar1->isVisible());
    // The outline and the status bar stay until the next find.
    EXPECT_EQ(Window().Image1->MarkedRect(), std::optional<QRect>(kR1));
    EXPECT_EQ(Panel(schematic::TForm1::pnName), QStringLiteral("R1"));
}

TEST_F(Find, FindNextWithNothingToFindAsksForTheText)
{
    StartOnParts();
    ASSERT_FALSE(Window().FindBar1->isVisible());
    Key(Qt::Key_F3);
    EXPECT_TRUE(Window().FindBar1->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Window().FindBar1->edit);
    EXPECT_TRUE(mDialogs.messages.isEmpty());
    EXPECT_EQ(Window().Image1->MarkedRect(), std::nullopt);
}

TEST_F(Find, NoMatchSaysSoAndDropsTheOutline)
{
    StartOnParts();
    Search(QStringLiteral("r2"));
    // Makes sure that an outline exists first; without it the later check for none would pass even
    // if nothing had been dropped.
    ExpectFound(QStringLiteral("R2"), kR2);
    Search(QStringLiteral("xyz"));
    EXPECT_EQ(mDialogs.messages, QStringList{QStringLiteral("No symbol matches 'xyz'")});
    EXPECT_EQ(Window().Image1->MarkedRect(), std::nullopt);
}

TEST_F(Find, AFoundSymbolIsClickedAsIfHovered)
{
    StartOnParts();
    Search(QStringLiteral("R2"));
    WhenShown([&] { mApp->frmBmpDebug->btnOk->click(); });
    // Called directly, without moving the mouse, so the symbol can only come from the find.
    Window().Image1Click();
    ASSERT_EQ(mApp->frmBmpDebug->CsvLines().size(), 2u);
    EXPECT_EQ(QString::fromStdString(mApp->frmBmpDebug->CsvLines()[1]).section(',', 0, 0), QStringLiteral("R2"));
}

TEST_F(Navigation, ThePreviewOutlinesTheViewAndAClickOrDragInItScrollsTheView)
{
    StartOn(HeaderRecord(kA0Code));
    schematic::TfrmPreview* preview = Window().frmPreview();
    ASSERT_NE(preview, nullptr);
    const QSize view = Viewport()->size();
    // The preview shows the page at half size, and both corners of the outline are included. For
    // example, a view 800 pixels wide shows canvas columns 0 to 799, which are preview columns 0
    // to 399.
    EXPECT_EQ(preview->Image1->MarkedRect(),
              std::optional<QRect>(QRect(QPoint(0, 0), QPoint((view.width() - 1) / 2, (view.height() - 1) / 2))));

    // Preview coordinates count double on the canvas: (1000, 700) has to bring (2000, 1400) to the
    // middle of the view.
    QTest::mouseClick(preview->Image1, Qt::LeftButton, {}, QPoint(1000, 700));
    EXPECT_LE((ShownAt({2000, 1400}) - Viewport()->rect().center()).manhattanLength(), 2);
    const std::optional<QRect> marked = preview->Image1->MarkedRect();
    ASSERT_TRUE(marked);
    EXPECT_LE((marked->center() - QPoint(1000, 700)).manhattanLength(), 2);

    QTest::mousePress(preview->Image1, Qt::LeftButton, {}, QPoint(500, 500));
    QTest::mouseMove(preview->Image1, QPoint(600, 550));
    // Checked before the button is released, so the view must follow during the drag: (600, 550)
    // in the preview is (1200, 1100) on the canvas.
    EXPECT_LE((ShownAt({1200, 1100}) - Viewport()->rect().center()).manhattanLength(), 2);
    QTest::mouseRelease(preview->Image1, Qt::LeftButton, {}, QPoint(600, 550));

    // Zooming in shrinks the outline around the same place; the preview's pixels stay the page's.
    const QPoint centre = preview->Image1->MarkedRect()->center();
    Key(Qt::Key_Plus, Qt::ControlModifier);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    // Two steps lead from 100% to 200%, so the view covers half as much of the page in each
    // direction; one pixel is allowed for rounding.
    EXPECT_NEAR(preview->Image1->MarkedRect()->width(), marked->width() / 2.0, 1.0);
    EXPECT_LE((preview->Image1->MarkedRect()->center() - centre).manhattanLength(), 2);
    // The outline must not be part of the preview's canvas, so samples along its top row, 97
    // pixels apart, must not have this colour.
    for (int x = 0; x < preview->Image1->canvas().Width(); x += 97)
        EXPECT_NE(preview->Image1->canvas().Pixel(x, preview->Image1->MarkedRect()->top()), 0x00FF00FFu);
}

TEST_F(Navigation, ZoomingAndScrollingShowTheCanvasWithoutPaintingItAgain)
{
    StartOn(HeaderRecord(kA0Code));
    // A pixel that only this test puts on the canvas: painting the drawing would cover it.
    constexpr tk::Colour kMark = 0x000000FF;
    Window().Image1->canvas().SetPixel(2, 2, kMark);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    Wheel({100, 100}, -kWheelNotch, Qt::NoModifier);
    Key(Qt::Key_F);
    // grab renders the widget at once and so runs its painting, which makes sure the image has
    // been shown after the zooms and the scroll before the mark is checked.
    Window().Image1->grab();
    EXPECT_EQ(Window().Image1->canvas().Pixel(2, 2), kMark);

    Window().miRepaintClick();
    Flush();
    EXPECT_NE(Window().Image1->canvas().Pixel(2, 2), kMark) << "a repaint paints the drawing again";
}

} // namespace
