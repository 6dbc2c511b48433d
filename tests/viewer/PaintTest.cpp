// The drawing is painted on the window's paint events: whatever changed in the settings since
// the last paint shows when the window next paints, and a paint with nothing changed keeps the
// canvas as it is.
#include "ViewerFixture.h"
#include "apps/schematic/SettingsWindows.h"
#include "settings/ColourFrame.h"
#include "settings/ColourGrid.h"
#include "settings/JunctionWin.h"
#include "settings/LineDataWin.h"
#include "toolkit/IniFile.h"
#include <QPushButton>

namespace {

using support::Concat;
using support::HeaderRecord;
using viewertest::Flush;
using viewertest::kA4Code;
using viewertest::ViewerTest;

constexpr QPoint kOnTheLine(200, 100);    // on a type 1 line from (100, 100) to (300, 100)
constexpr QPoint kJunctionAt(400, 300);
constexpr QPoint kEmptyPlace(600, 500);   // inside the frame, away from every mark
constexpr tk::Colour kSwatchGreen = 0x0000FF00;

// A way the window comes to paint without being asked to repaint by the program.
struct PaintCause {
    const char* name;
    void (*paint)(schematic::TForm1& window);
};

void PrintTo(const PaintCause& cause, std::ostream* out) { *out << cause.name; }

const PaintCause kPaintCauses[] = {
    {"uncovered", [](schematic::TForm1& window) { window.Image1->repaint(); }},
    {"resized",
     [](schematic::TForm1& window) {
         window.resize(window.width() - 20, window.height() - 20);
         Flush();
     }},
};

class Paint : public ViewerTest, public ::testing::WithParamInterface<PaintCause> {
protected:
    void StartWithLineAndJunction()
    {
        Start({Drawing(QStringLiteral("paint.s01"),
                       Concat({HeaderRecord(kA4Code), support::LineRecord(100, 100, 300, 100, 1),
                               support::JunctionRecord(kJunctionAt.x(), kJunctionAt.y())}))});
        Flush();
    }
    tk::Colour CanvasAt(QPoint at) { return Window().Image1->canvas().Pixel(at.x(), at.y()); }
    const schematic::SettingsWindows& Settings() { return *mApp->settingsWindows; }
};

TEST_P(Paint, LoadInTheLineDataWindowShowsAtTheNextPaint)
{
    StartWithLineAndJunction();
    ASSERT_EQ(CanvasAt(kOnTheLine), tk::clBlack);

    tk::IniFile(SettingsPath()).WriteString(QStringLiteral("Lines"), QStringLiteral("Type 1"),
                                            QStringLiteral("0x000000ff,0,1"));
    Settings().frmLineData->btnLoad->click(); // Load asks for no repaint
    GetParam().paint(Window());
    EXPECT_EQ(CanvasAt(kOnTheLine), tk::clRed);
}

TEST_P(Paint, JunctionSwatchPickShowsAtTheNextPaint)
{
    tk::IniFile(SettingsPath()).WriteString(QStringLiteral("Colours"), QStringLiteral("Colour[2][1]"),
                                            QStringLiteral("0x0000FF00"));
    StartWithLineAndJunction();
    ASSERT_NE(CanvasAt(kJunctionAt), kSwatchGreen);

    settings::TfraColour& grid = *Settings().frmJunction->fraColour1;
    grid.dgColours->SetCell(2, 1);
    grid.dgColoursClick(); // the Junction grid has no OnSelect: no repaint is asked for
    GetParam().paint(Window());
    EXPECT_EQ(CanvasAt(kJunctionAt), kSwatchGreen);
}

INSTANTIATE_TEST_SUITE_P(Causes, Paint, ::testing::ValuesIn(kPaintCauses));

TEST_F(ViewerTest, APaintWithNothingChangedKeepsTheCanvasAndARepaintRequestPaintsItAgain)
{
    Start({Drawing(QStringLiteral("a4.s01"), Concat({HeaderRecord(kA4Code)}))});
    Flush();
    tk::Canvas& canvas = Window().Image1->canvas();
    ASSERT_EQ(canvas.Pixel(kEmptyPlace.x(), kEmptyPlace.y()), tk::clWhite);

    canvas.SetPixel(kEmptyPlace.x(), kEmptyPlace.y(), tk::clRed);
    Window().Image1->repaint();
    EXPECT_EQ(canvas.Pixel(kEmptyPlace.x(), kEmptyPlace.y()), tk::clRed) << "nothing changed: nothing is drawn";

    Window().miRepaint->trigger();
    Flush();
    EXPECT_EQ(canvas.Pixel(kEmptyPlace.x(), kEmptyPlace.y()), tk::clWhite) << "View > Repaint paints the drawing";
}

} // namespace
