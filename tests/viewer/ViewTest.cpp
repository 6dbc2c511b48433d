/*
 * Drives the viewer window over drawings built from records and checks hovering, clicking, page
 * size, colours, fonts, window size and the settings menu. FormMouseMove takes a point in canvas
 * pixels and keeps the symbol found there in HoverBitmap; Image1Click then inspects that symbol
 * or, if there is none, asks for one. Status panels and painting catch up in the event loop, so
 * tests flush it before they read either. Page size and background come from the drawing's header,
 * so a load undoes what the menus changed. Dialog answers must be queued before the call that asks
 * for them.
 */
#include "ViewerFixture.h"
#include "core/ObjectList.h"
#include "records/Header.h"
#include "bmpdebug/BmpDebugWindow.h"
#include "apps/schematic/SettingsWindows.h"
#include "settings/AnnotateWin.h"
#include "settings/BitmapWin.h"
#include "settings/DocBoxWin.h"
#include "settings/JunctionWin.h"
#include "settings/LineDataWin.h"
#include "toolkit/App.h"
#include <QAction>
#include <QPushButton>
#include <QTest>

namespace {

using support::BitmapRecord;
using support::Concat;
using support::HeaderRecord;
using viewertest::BodyWithInkAt;
using viewertest::Flush;
using viewertest::kA4Code;
using viewertest::ViewerTest;
using viewertest::WhenShown;

constexpr std::int8_t kA3Code = 1; // page index 2

// Value and package stay as BodyWithInkAt sets them, and they turn up as VAL and PKG in the
// inspection row.
support::BitmapFields SymbolAt(const std::string& designation, std::uint16_t x, std::uint16_t y,
                             std::uint8_t orientation = 0)
{
    support::BitmapFields fields = BodyWithInkAt(0, 0);
    fields.designation = designation;
    fields.posX = x;
    fields.posY = y;
    fields.orientation = orientation;
    return fields;
}

class View : public ViewerTest {
protected:
    // The panels follow the pointer at the next turn of the event loop.
    QString Panel(int index)
    {
        Flush();
        return Window().StatusBar1->PanelText(index);
    }
    QStringList ValuePanels()
    {
        QStringList texts;
        // Twelve panels alternate label and value: labels at 0, 2 up to 10, values at 1, 3 up to
        // 11. Panel 1 therefore holds the designation.
        for (int panel = 1; panel < 12; panel += 2)
            texts.append(Panel(panel));
        return texts;
    }
    QStringList LabelPanels()
    {
        QStringList texts;
        for (int panel = 0; panel < 12; panel += 2)
            texts.append(Panel(panel));
        return texts;
    }
    QSize CanvasSize() { return {Window().Image1->canvas().Width(), Window().Image1->canvas().Height()}; }
    // Compares the whole caption, so "A" does not find "A0". A miss is recorded with ADD_FAILURE
    // because ASSERT macros cannot be used in a function that returns a value.
    QAction* PageItem(const QString& caption)
    {
        for (QAction* item : Window().miViewPageItems)
            if (item->text() == caption)
                return item;
        ADD_FAILURE() << "no page item " << caption.toStdString();
        return nullptr;
    }
};

const QStringList kLabels = {QStringLiteral("Name"),  QStringLiteral("Value"),  QStringLiteral("Package"),
                             QStringLiteral("Angle"), QStringLiteral("H Flip"), QStringLiteral("V Flip")};

TEST_F(View, HoverHitsTheSymbolUpToItsRightAndBottomEdges)
{
    // A 31 x 21 body at (100, 100): Extent (100, 100, 131, 121).
    Start({Drawing(QStringLiteral("one.s01"), Concat({HeaderRecord(kA4Code), BitmapRecord(SymbolAt("U1", 100, 100))}))});
    struct Case {
        int x, y;
        bool hit;
    };
    // All four edges belong to the symbol: 100 + 31 = 131 still hits and 132 misses, so the hit
    // area is 32 by 22 points for a body of 31 by 21.
    for (const Case& c : {Case{100, 100, true}, Case{131, 121, true}, Case{131, 100, true}, Case{100, 121, true},
                          Case{132, 110, false}, Case{110, 122, false}, Case{99, 110, false}, Case{110, 99, false}}) {
        Window().FormMouseMove(c.x, c.y);
        EXPECT_EQ(Window().HoverBitmap != nullptr, c.hit) << "(" << c.x << ", " << c.y << ")";
        EXPECT_EQ(Panel(1), c.hit ? QStringLiteral("U1") : QString()) << "(" << c.x << ", " << c.y << ")";
    }
}

TEST_F(View, OverlappingSymbolsShowTheOneFirstInTheFile)
{
    Start({Drawing(QStringLiteral("two.s01"),
                   Concat({HeaderRecord(kA4Code), BitmapRecord(SymbolAt("U1", 100, 100)),
                           BitmapRecord(SymbolAt("U2", 110, 105))}))});
    // U1 covers (100, 100) to (131, 121) and U2 covers (110, 105) to (141, 126). This point lies
    // in both, so file order decides; (140, 125) below lies in U2 alone.
    Window().FormMouseMove(120, 110);
    EXPECT_EQ(Panel(1), QStringLiteral("U1"));
    Window().FormMouseMove(140, 125);
    EXPECT_EQ(Panel(1), QStringLiteral("U2"));
}

TEST_F(View, PanelsPairValueWithPackageAndEmptyWhenTheMouseLeaves)
{
    support::BitmapFields fields = SymbolAt("U9", 200, 200, 0x03); // three quarter turns
    fields.value = "7400";
    fields.package = "DIP14";
    Start({Drawing(QStringLiteral("one.s01"), Concat({HeaderRecord(kA4Code), BitmapRecord(fields)}))});
    // Taken from the object itself, so the test needs no figures of its own for the turned body.
    // Object 0 is the header, which makes the symbol object 1.
    core::Rect extent;
    ASSERT_TRUE(Window().HoverBitmap == nullptr);
    (*Window().ObjectList())[1].Extent(extent);

    // The top left corner already counts as a hit. The orientation 3 shows as 3 x 90 = 270 with
    // neither flip set.
    Window().FormMouseMove(extent.left, extent.top);
    EXPECT_EQ(ValuePanels(), (QStringList{QStringLiteral("U9"), QStringLiteral("DIP14"), QStringLiteral("7400"),
                                          QStringLiteral("270"), QStringLiteral("no"), QStringLiteral("no")}));
    EXPECT_EQ(LabelPanels(), kLabels);

    Window().FormMouseMove(5, 5);
    // Leaving the symbol empties the six values, while the labels stay.
    EXPECT_EQ(ValuePanels(), QStringList(6, QString()));
    EXPECT_EQ(LabelPanels(), kLabels);
    EXPECT_EQ(Window().HoverBitmap, nullptr);
}

// The panels skip moves that stay over the same symbol, yet a load puts new symbols (maybe at
// the addresses of the old ones) under a pointer that has not moved: the next move shows them.
TEST_F(View, PanelsShowTheNewDrawingsSymbolAfterALoadUnderTheSamePoint)
{
    const QString first = Drawing(QStringLiteral("first.s01"), Concat({HeaderRecord(kA4Code), BitmapRecord(SymbolAt("U1", 100, 100))}));
    const QString second = Drawing(QStringLiteral("second.s01"), Concat({HeaderRecord(kA4Code), BitmapRecord(SymbolAt("U2", 100, 100))}));
    Start({first});
    Window().FormMouseMove(110, 110);
    // A second move over the same symbol, which the panels skip. The loads below must end that
    // skipping.
    Window().FormMouseMove(111, 110);
    EXPECT_EQ(Panel(1), QStringLiteral("U1"));

    for (const auto& [path, name] : {std::pair{second, QStringLiteral("U2")}, std::pair{first, QStringLiteral("U1")}}) {
        Window().LoadDrawing(path);
        // In the second pass this is exactly the point of the last move, so the position gives no
        // hint that the symbol has changed.
        Window().FormMouseMove(110, 110);
        EXPECT_EQ(Panel(1), name) << path.toStdString();
    }

    // The opposite case: nothing under the pointer before the load and nothing after it, as (6, 5)
    // lies far from U2 at (100, 100). The panel must stay empty.
    Window().FormMouseMove(5, 5);
    Window().LoadDrawing(second);
    Window().FormMouseMove(6, 5);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(View, AClickOverNothingAsksForABitmapAndAClickOverASymbolInspectsIt)
{
    Start({Drawing(QStringLiteral("one.s01"), Concat({HeaderRecord(kA4Code), BitmapRecord(SymbolAt("U1", 100, 100))}))});
    Window().FormMouseMove(10, 10);
    Window().Image1Click();
    EXPECT_EQ(mDialogs.messages, QStringList{QStringLiteral("Please click over a bitmap")});

    Window().FormMouseMove(110, 110);
    // The click does not return until the inspection window closes, so pressing its OK button is
    // arranged first.
    WhenShown([&] { mApp->frmBmpDebug->btnOk->click(); });
    Window().Image1Click();
    // One title line and one row for the symbol.
    ASSERT_EQ(mApp->frmBmpDebug->CsvLines().size(), 2u);
    // 31 and 21 are the body's width and height.
    EXPECT_EQ(mApp->frmBmpDebug->CsvLines()[1], "U1,PKG,VAL,0,,,0,31,21,OK");
    // Still the single message from the click over nothing: inspecting a symbol adds none.
    EXPECT_EQ(mDialogs.messages.size(), 1);
}

TEST_F(View, RealMouseOverTheImageReachesTheHoverAndTheClick)
{
    Start({Drawing(QStringLiteral("one.s01"), Concat({HeaderRecord(kA4Code), BitmapRecord(SymbolAt("U1", 100, 100))}))});
    tk::TImage* image = Window().Image1;
    // QTest wants widget positions, so the canvas points are converted. (131, 121) is the last
    // point inside the symbol, and (140, 121) is 9 pixels past its right edge.
    const QPoint corner = image->FromCanvas(QPoint(131, 121)); // the symbol's bottom right corner
    const QPoint beside = image->FromCanvas(QPoint(140, 121));

    // No button is held, and Qt delivers such moves only to a widget with mouse tracking on. The
    // hover depends on the image having it.
    QTest::mouseMove(image, corner);
    EXPECT_EQ(Panel(1), QStringLiteral("U1"));
    WhenShown([&] { mApp->frmBmpDebug->btnOk->click(); });
    QTest::mouseClick(image, Qt::LeftButton, {}, corner);
    ASSERT_EQ(mApp->frmBmpDebug->CsvLines().size(), 2u) << "the click inspected the symbol";
    EXPECT_TRUE(mDialogs.messages.isEmpty());

    QTest::mouseMove(image, beside);
    EXPECT_EQ(Panel(1), QString());
    QTest::mouseClick(image, Qt::LeftButton, {}, beside);
    EXPECT_EQ(mDialogs.messages, QStringList{QStringLiteral("Please click over a bitmap")});
}

TEST_F(View, EveryClickOnAnEmptyDrawingAsksForABitmap)
{
    // A file without any bytes has no header and no symbols, yet the window still has to take
    // moves and clicks.
    Start({Drawing(QStringLiteral("empty.s01"), {})});
    Window().FormMouseMove(0, 0);
    Window().Image1Click();
    Window().Image1Click();
    EXPECT_EQ(mDialogs.messages, QStringList(2, QStringLiteral("Please click over a bitmap")));
}

TEST_F(View, PageMenuResizesTheCanvasUntilTheNextLoad)
{
    const QString path = Drawing(QStringLiteral("a3.s01"), Concat({HeaderRecord(kA3Code)}));
    Start({path});
    EXPECT_EQ(CanvasSize(), QSize(1550, 1110));

    Window().miViewPageClick(PageItem(QStringLiteral("A0")));
    EXPECT_EQ(CanvasSize(), QSize(4460, 3150));
    Window().miViewPageClick(PageItem(QStringLiteral("A")));
    EXPECT_EQ(CanvasSize(), QSize(4460, 3150)) << "\"A\" is no page name: the size stays";
    Window().miViewPageClick(PageItem(QStringLiteral("E")));
    EXPECT_EQ(CanvasSize(), QSize(3200, 2000));
    // Painting follows in the event loop. The pixel probed next is 10 in from the right and bottom
    // edges of 3200 x 2000, where only a frame drawn for the new page can be.
    Flush();
    EXPECT_EQ(Window().Image1->canvas().Pixel(3190, 1990), tk::clBlue) << "the frame follows the page";

    // The header's page applies again, and the menu's choice is dropped.
    Window().LoadDrawing(path);
    EXPECT_EQ(CanvasSize(), QSize(1550, 1110));
}

TEST_F(View, PageItemCaptionsLoseTheirShortcutMark)
{
    Start({Drawing(QStringLiteral("a3.s01"), Concat({HeaderRecord(kA3Code)}))});
    QAction* item = PageItem(QStringLiteral("B"));
    // In a Qt menu text '&' marks the shortcut letter. If it stayed in, "&B" would match no page
    // name and the canvas would keep its 1550 x 1110.
    item->setText(QStringLiteral("&B"));
    Window().miViewPageClick(item);
    EXPECT_EQ(CanvasSize(), QSize(950, 750));
}

TEST_F(View, BackgroundColourChangesOnlyWhenConfirmedAndLastsUntilTheNextHeader)
{
    const QString path = Drawing(QStringLiteral("a4.s01"), Concat({HeaderRecord(kA4Code)}));
    Start({path});
    const QPoint inside(500, 300); // inside the frame, away from every mark

    // An empty answer stands for a cancelled dialog, which must leave both the page's background
    // and the painted pixels white.
    mDialogs.colourAnswers = {std::nullopt};
    Window().miBackgroundClick();
    Flush();
    EXPECT_EQ(Window().Page().background, tk::clWhite);
    EXPECT_EQ(Window().Image1->canvas().Pixel(inside.x(), inside.y()), tk::clWhite);

    mDialogs.colourAnswers = {tk::Colour(0x0000FFFF)};
    Window().miBackgroundClick();
    Flush();
    EXPECT_EQ(Window().Image1->canvas().Pixel(inside.x(), inside.y()), 0x0000FFFFu);

    Window().LoadDrawing(path);
    // The load sets white again, as the chosen colour is not stored in the drawing.
    EXPECT_EQ(Window().Page().background, tk::clWhite);
}

TEST_F(View, BackgroundAndFontDialogsOpenWithTheCurrentValues)
{
    Start({Drawing(QStringLiteral("a4.s01"), Concat({HeaderRecord(kA4Code)}))});
    // The clicks use the answers in turn: the first dialog opens with white and sets the new
    // colour, the second opens with that colour and is cancelled.
    mDialogs.colourAnswers = {tk::Colour(0x0000FFFF), std::nullopt};
    Window().miBackgroundClick();
    Window().miBackgroundClick();
    EXPECT_EQ(mDialogs.colourPresets, (std::vector<tk::Colour>{tk::clWhite, 0x0000FFFF}));

    const tk::Font first = Window().CanvasFont();
    tk::Font chosen = first;
    chosen.name = QStringLiteral("Courier New");
    // Same pattern as for the colours: the second dialog must open with the font that the first
    // one set.
    mDialogs.fontAnswers = {chosen, std::nullopt};
    Window().miFontClick();
    Window().miFontClick();
    EXPECT_EQ(mDialogs.fontPresets, (std::vector<tk::Font>{first, chosen}));
}

TEST_F(View, LoadingFitsTheClientAreaToTheCanvasWithinTheWorkArea)
{
    const QRect area = tk::App::WorkArea();
    struct Case {
        std::int8_t pageCode;
        QSize canvas;
    };
    Start({});
    // One canvas of 4460 pixels, wider than common screens, and a small one after it, so the
    // window has to shrink again as well as grow.
    for (const Case& c : {Case{4, QSize(4460, 3150)}, Case{5, QSize(800, 600)}}) {
        Window().LoadDrawing(Drawing(QStringLiteral("page.s01"), Concat({HeaderRecord(c.pageCode)})));
        Flush();
        EXPECT_EQ(CanvasSize(), c.canvas);
        // What the window system adds on the left and right. With a work area of 1920 and a frame
        // of 4, the large page gets 1916 and the small one its full 800.
        const int frame = Window().frameGeometry().width() - Window().width();
        EXPECT_EQ(Window().ClientSize().width(), std::min(c.canvas.width(), area.width() - frame));
        EXPECT_LE(Window().frameGeometry().width(), area.width());
        EXPECT_LE(Window().frameGeometry().height(), area.height());
    }
}

TEST_F(View, QueShowsTheOuterSizeAndAboutDoesNothing)
{
    Start({Drawing(QStringLiteral("a4.s01"), Concat({HeaderRecord(kA4Code)}))});
    Window().About1->trigger();
    EXPECT_TRUE(mDialogs.messages.isEmpty());
    Window().que1Click();
    const QRect frame = Window().frameGeometry();
    EXPECT_EQ(mDialogs.messages, QStringList{QStringLiteral("%1, %2").arg(frame.width()).arg(frame.height())});
}

TEST_F(View, FontDialogSetsTheWindowCanvasFont)
{
    Start({Drawing(QStringLiteral("a4.s01"), Concat({HeaderRecord(kA4Code)}))});
    const tk::Font before = Window().CanvasFont();
    mDialogs.fontAnswers = {std::nullopt};
    Window().miFontClick();
    EXPECT_EQ(Window().CanvasFont(), before);

    tk::Font chosen = before;
    chosen.name = QStringLiteral("Arial Narrow");
    // Name and size both change, so the comparison fails if either of them is lost on the way to
    // the canvas.
    chosen.size = 20;
    mDialogs.fontAnswers = {chosen};
    Window().miFontClick();
    EXPECT_EQ(Window().CanvasFont(), chosen);
}

TEST_F(View, ObjectsMenuShowsEachSettingsWindowWithoutBlocking)
{
    Start({Drawing(QStringLiteral("a4.s01"), Concat({HeaderRecord(kA4Code)}))});
    const schematic::SettingsWindows& settings = *mApp->settingsWindows;
    const std::vector<std::pair<QAction*, QWidget*>> items = {
        {Window().miBitmap, settings.frmBitmap.get()},     {Window().miDocBox, settings.frmDocBox.get()},
        {Window().miAnnotate, settings.frmAnnotate.get()}, {Window().miLineData, settings.frmLineData.get()},
        {Window().miJunction, settings.frmJunction.get()},
    };
    // The windows exist hidden from the start, and a menu item merely shows its own. Those already
    // shown stay open while the next item is triggered, which works because none of them is modal.
    for (const auto& [item, window] : items) {
        EXPECT_FALSE(window->isVisible()) << item->objectName().toStdString();
        item->trigger(); // returns at once: no modal loop runs
        EXPECT_TRUE(window->isVisible()) << item->objectName().toStdString();
        EXPECT_FALSE(window->isModal()) << item->objectName().toStdString();
    }
}

} // namespace
