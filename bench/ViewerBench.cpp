// The viewer's per-event costs: the preview refresh after every paint and the hover test on
// every mouse move.
#include "LargeDrawing.h"
#include "apps/schematic/Preview.h"
#include "apps/schematic/SchematicWin.h"
#include "records/Header.h"
#include "toolkit/App.h"
#include "toolkit/Canvas.h"
#include "toolkit/Services.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// An A0 canvas with a drawing-like amount of ink: a grid of lines every 10 pixels.
tk::Canvas InkedA0Canvas()
{
    const QSize page = *records::GetPageSize(5);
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

// Mouse moves over a drawing of `symbols` symbols, walking across the page.
void BM_HoverMove(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.s01"));
    support::WriteFile(path, bench::MakeLargeDrawing(static_cast<int>(state.range(0))));
    tk::ScriptedDialogService dialogs;
    tk::ServiceOverride quiet(dialogs);
    schematic::TForm1 window({path}, dir.filePath(QStringLiteral("schematic.ini")));
    window.FormShow();
    const QSize page = records::PageSize();
    int step = 0;
    for (auto _ : state) {
        step = (step + 7919) % (page.width() * page.height());
        window.FormMouseMove(step % page.width(), step / page.width());
        benchmark::DoNotOptimize(window.HoverBitmap);
    }
}
BENCHMARK(BM_HoverMove)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace
