// The viewer's per-event costs: the preview refresh after every paint and the hover test on
// every mouse move, each beside its reference (a memcpy over the canvas, a small drawing).
#include "BenchDrawings.h"
#include "apps/schematic/Preview.h"
#include "apps/schematic/SchematicWin.h"
#include "toolkit/Canvas.h"
#include "toolkit/Services.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

// An A0 canvas with a drawing-like amount of ink: a grid of lines every 10 pixels.
tk::Canvas InkedA0Canvas()
{
    const QSize page = bench::A0Page();
    tk::Canvas canvas(page.width(), page.height());
    canvas.pen = tk::Pen{tk::clBlack, tk::psSolid, 1};
    for (int x = 0; x < page.width(); x += 10) {
        canvas.MoveTo(x, 0);
        canvas.LineTo(x, page.height());
    }
    for (int y = 0; y < page.height(); y += 10) {
        canvas.MoveTo(0, y);
        canvas.LineTo(page.width(), y);
    }
    return canvas;
}

void BM_PreviewRefreshA0(benchmark::State& state)
{
    const tk::Canvas canvas = InkedA0Canvas();
    tk::Canvas preview(canvas.Width() / 2, canvas.Height() / 2);
    for (auto _ : state) {
        schematic::RefreshPreview(canvas, preview);
        benchmark::DoNotOptimize(preview.Image().constBits());
    }
}
BENCHMARK(BM_PreviewRefreshA0)->Unit(benchmark::kMillisecond);

// The reference of the preview figure: one memcpy over the A0 canvas.
void BM_CanvasMemcpyA0(benchmark::State& state)
{
    const tk::Canvas canvas = InkedA0Canvas();
    QImage copy(canvas.Image().size(), canvas.Image().format());
    for (auto _ : state) {
        std::memcpy(copy.bits(), canvas.Image().constBits(), static_cast<std::size_t>(canvas.Image().sizeInBytes()));
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_CanvasMemcpyA0)->Unit(benchmark::kMillisecond);

// A window showing the drawing NAME, with dialogs answered by script.
class ShownDrawing {
public:
    explicit ShownDrawing(const QString& name)
        : mQuiet(mDialogs), mWindow({bench::DrawingFile(name)}, mDir.filePath(QStringLiteral("schematic.ini")))
    {
        mWindow.FormShow();
    }
    schematic::TForm1& Window() { return mWindow; }

private:
    QTemporaryDir mDir;
    tk::ScriptedDialogService mDialogs;
    tk::ServiceOverride mQuiet;
    schematic::TForm1 mWindow;
};

// Mouse moves over a drawing that jump a prime number of pixels each: nearly every move lands
// on another symbol or on none, so most of them change the status panels.
void BM_HoverMove(benchmark::State& state, const QString& name)
{
    ShownDrawing shown(name);
    const QSize page = bench::A0Page();
    int step = 0;
    for (auto _ : state) {
        step = (step + 7919) % (page.width() * page.height());
        shown.Window().FormMouseMove(step % page.width(), step / page.width());
        benchmark::DoNotOptimize(shown.Window().HoverBitmap);
    }
}
BENCHMARK_CAPTURE(BM_HoverMove, big, QStringLiteral("big"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HoverMove, ten_symbols, QStringLiteral("ten-symbols"))->Unit(benchmark::kMicrosecond);

// Mouse moves as a pointer makes them: 3 pixels at a time along rows 97 pixels apart, so the
// pointer stays over a symbol for several moves.
void BM_HoverPath(benchmark::State& state, const QString& name)
{
    constexpr int kStep = 3, kRowGap = 97;
    ShownDrawing shown(name);
    const QSize page = bench::A0Page();
    int x = 0, y = 0;
    for (auto _ : state) {
        x += kStep;
        if (x >= page.width()) {
            x = 0;
            y = (y + kRowGap) % page.height();
        }
        shown.Window().FormMouseMove(x, y);
        benchmark::DoNotOptimize(shown.Window().HoverBitmap);
    }
}
BENCHMARK_CAPTURE(BM_HoverPath, big, QStringLiteral("big"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HoverPath, ten_symbols, QStringLiteral("ten-symbols"))->Unit(benchmark::kMicrosecond);

} // namespace
