// Zooming and scrolling the viewer on a huge drawing: each step shows the canvas that was
// painted once, scaled, and never runs DrawAll again.
#include "BenchDrawings.h"
#include "apps/schematic/DrawingScrollArea.h"
#include "apps/schematic/SchematicApp.h"
#include "apps/schematic/SchematicWin.h"
#include "apps/schematic/ZoomSteps.h"
#include "toolkit/Services.h"
#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <array>
#include <memory>

namespace {

constexpr tk::Colour kMarker = 0x00FF00FF; // a pixel no drawing here holds

// The viewer showing a huge drawing, painted once; a marker pixel on its canvas tells whether
// the drawing was painted again.
class ShownDrawing {
public:
    ShownDrawing()
    {
        const QString path = bench::DrawingFile(QStringLiteral("big"));
        mApp = std::make_unique<schematic::SchematicApp>(QStringList{path}, mSettingsDir.filePath(QStringLiteral("schematic.ini")));
        mApp->Form1->show();
        QCoreApplication::processEvents();
        mShot = QImage(Area().viewport()->size(), QImage::Format_RGB32);
        ShowView(); // the first showing paints the drawing on the canvas
        Window().Image1->canvas().SetPixel(0, 0, kMarker);
    }
    schematic::TForm1& Window() { return *mApp->Form1; }
    schematic::DrawingScrollArea& Area() { return *Window().ScrollBox1; }
    // Paints the viewport as the screen would, with the image in it.
    void ShowView()
    {
        Area().viewport()->render(&mShot);
        benchmark::DoNotOptimize(mShot.constBits());
    }
    bool DrawingPaintedAgain() { return Window().Image1->canvas().Pixel(0, 0) != kMarker; }

private:
    QTemporaryDir mSettingsDir;
    tk::ScriptedDialogService mDialogs;
    tk::ServiceOverride mQuiet{mDialogs};
    std::unique_ptr<schematic::SchematicApp> mApp;
    QImage mShot;
};

void BM_ZoomShownDrawing(benchmark::State& state)
{
    ShownDrawing shown;
    constexpr std::array kZooms = {25, 50, 150, 800, 100};
    std::size_t step = 0;
    for (auto _ : state) {
        shown.Area().SetZoom(kZooms[step++ % kZooms.size()]);
        shown.ShowView();
    }
    state.counters["drawing_painted_again"] = shown.DrawingPaintedAgain() ? 1 : 0;
}
BENCHMARK(BM_ZoomShownDrawing)->Unit(benchmark::kMillisecond);

void BM_ScrollShownDrawing(benchmark::State& state)
{
    ShownDrawing shown;
    shown.Area().SetZoom(static_cast<int>(state.range(0)));
    QScrollBar* across = shown.Area().horizontalScrollBar();
    QScrollBar* down = shown.Area().verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        ++step;
        across->setValue((step * 97) % (across->maximum() + 1));
        down->setValue((step * 61) % (down->maximum() + 1));
        shown.ShowView();
    }
    state.counters["drawing_painted_again"] = shown.DrawingPaintedAgain() ? 1 : 0;
}
BENCHMARK(BM_ScrollShownDrawing)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
