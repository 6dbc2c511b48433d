// Reading, loading and painting drawings: the costs a user feels when opening and repainting,
// each beside the reference it is measured against (reading the file, filling the canvas).
#include "BenchDrawings.h"
#include "apps/schematic/DrawingRender.h"
#include "apps/schematic/SettingsWindows.h"
#include "core/ByteCursor.h"
#include "core/LargeBlocks.h"
#include "records/Bitmap.h"
#include "records/PinText.h"
#include "toolkit/Canvas.h"
#include "toolkit/FileIO.h"
#include "toolkit/InkMask.h"
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString kDrawingNames[] = {QStringLiteral("big"), QStringLiteral("huge"), QStringLiteral("lines")};

// Drawings of one record type each, for the load cost per type.
struct TypeDrawing {
    const char* name;
    bench::DrawingRecipe recipe;
};
const TypeDrawing kTypeDrawings[] = {
    {"type-lines", {100000, 0, 0, 0, 0, 0}},    {"type-junctions", {0, 100000, 0, 0, 0, 0}},
    {"type-annotations", {0, 0, 50000, 0, 0, 0}}, {"type-docboxes", {0, 0, 0, 10000, 0, 0}},
    {"type-dots", {0, 0, 0, 0, 100000, 0}},      {"type-symbols", {0, 0, 0, 0, 0, 10000}},
};

// The viewer's settings windows on a settings file that does not exist: every default.
class DefaultSettings {
public:
    DefaultSettings() : mWindows(mDir.filePath(QStringLiteral("schematic.ini"))) {}

private:
    QTemporaryDir mDir;
    schematic::SettingsWindows mWindows;
};

// The reference of the load figures: the whole file read into memory. The memory comes from
// the allocator of the loaded objects and is freed untimed, as the load's objects are: both then
// find memory kept from the previous run, or fresh pages, alike.
void BM_ReadFile(benchmark::State& state, const QString& name)
{
    const QString path = bench::DrawingFile(name);
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            state.SkipWithError("the drawing cannot be opened");
            break;
        }
        const auto size = static_cast<std::size_t>(file.size());
        void* memory = core::AllocateLargeBlock(size);
        const qint64 read = file.read(static_cast<char*>(memory), static_cast<qint64>(size));
        benchmark::DoNotOptimize(memory);
        state.PauseTiming();
        core::FreeLargeBlock(memory, size);
        state.ResumeTiming();
        if (read != static_cast<qint64>(size)) {
            state.SkipWithError("the drawing was not read whole");
            break;
        }
        state.SetBytesProcessed(state.bytes_processed() + read);
    }
}

void BuildSymbolImages(const core::ObjectList& objects)
{
    for (std::size_t i = 0; i < objects.Count(); ++i)
        if (const auto* symbol = dynamic_cast<const records::Bitmap*>(&objects[i]))
            benchmark::DoNotOptimize(symbol->Image());
}

// Loads a drawing into objects; with images, also builds every symbol's image, which symbols
// otherwise build the first time they are drawn.
void BM_Load(benchmark::State& state, const QString& name, bool withImages)
{
    const QString path = bench::DrawingFile(name);
    for (auto _ : state) {
        records::PageState pageState;
        core::ObjectList objects;
        bench::LoadInto(pageState, objects, path);
        benchmark::DoNotOptimize(objects.Count());
        if (withImages)
            BuildSymbolImages(objects);
        state.PauseTiming(); // freeing the objects is not part of the load
        objects.ClearObjects();
        state.ResumeTiming();
    }
}

void BM_LoadType(benchmark::State& state, const TypeDrawing& drawing)
{
    const QString path = bench::DrawingFile(QString::fromLatin1(drawing.name), drawing.recipe);
    std::size_t records = 0;
    for (auto _ : state) {
        records::PageState pageState;
        core::ObjectList objects;
        bench::LoadInto(pageState, objects, path);
        records = objects.Count();
        state.PauseTiming();
        objects.ClearObjects();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * records));
}

// Two paints before the timed ones, as a viewer has painted before it repaints: the first builds
// every symbol image and notes the figures drawn, the second keeps masks of the figures that
// came again. A run of one iteration would otherwise time only that work.
void WarmUp(const core::ObjectList& objects, tk::Canvas& canvas)
{
    for (int paint = 0; paint < 2; ++paint)
        schematic::DrawAll(objects, canvas);
    benchmark::ClobberMemory();
}

// Painting the drawing of one record type, for the paint cost per type.
void BM_DrawType(benchmark::State& state, const TypeDrawing& drawing)
{
    const DefaultSettings settings;
    records::PageState pageState;
    core::ObjectList objects;
    bench::LoadInto(pageState, objects, bench::DrawingFile(QString::fromLatin1(drawing.name), drawing.recipe));
    const QSize page = bench::A0Page();
    tk::Canvas canvas(page.width(), page.height());
    WarmUp(objects, canvas);
    for (auto _ : state) {
        schematic::DrawAll(objects, canvas);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * objects.Count()));
}

// Reading symbol records into objects, their symbol images included, without the file.
void BM_SymbolImageBuild(benchmark::State& state)
{
    constexpr std::size_t kHeaderSize = 16;
    const QByteArray file = tk::ReadWholeFile(bench::DrawingFile(QStringLiteral("type-symbols"), kTypeDrawings[5].recipe));
    const std::span<const std::uint8_t> records(reinterpret_cast<const std::uint8_t*>(file.constData()) + kHeaderSize,
                                                static_cast<std::size_t>(file.size()) - kHeaderSize);
    std::int64_t symbols = 0;
    for (auto _ : state) {
        core::ByteCursor cursor(records);
        while (!cursor.AtEnd()) {
            records::Bitmap symbol(cursor);
            benchmark::DoNotOptimize(symbol.Image().Width());
            ++symbols;
        }
    }
    state.SetItemsProcessed(symbols);
}

// The reference of the paint figure: the A0 canvas filled once.
void BM_FillCanvas(benchmark::State& state)
{
    const QSize page = bench::A0Page();
    tk::Canvas canvas(page.width(), page.height());
    canvas.brush = tk::Brush{tk::clWhite, tk::BrushStyle::Solid};
    for (auto _ : state) {
        canvas.FillRect(0, 0, page.width(), page.height());
        benchmark::ClobberMemory();
    }
}

// Repeated paints of a loaded drawing on its A0 canvas, as the viewer repaints.
void BM_DrawAll(benchmark::State& state, const QString& name)
{
    const DefaultSettings settings;
    records::PageState pageState;
    core::ObjectList objects;
    bench::LoadInto(pageState, objects, bench::DrawingFile(name));
    const QSize page = bench::A0Page();
    tk::Canvas canvas(page.width(), page.height());
    WarmUp(objects, canvas);
    for (auto _ : state) {
        schematic::DrawAll(objects, canvas);
        benchmark::ClobberMemory();
    }
}

// Opening a drawing as a program that has painted nothing yet shows it: the load and the first
// paint on the A0 canvas, which builds the symbol images. The growth figure compares it across
// drawing sizes.
void BM_OpenAndPaint(benchmark::State& state, const QString& name)
{
    const DefaultSettings settings;
    const QString path = bench::DrawingFile(name);
    const QSize page = bench::A0Page();
    tk::Canvas canvas(page.width(), page.height());
    for (auto _ : state) {
        state.PauseTiming();
        tk::InkMaskCache::Instance().Forget(); // masks of earlier paints would make this a repaint
        state.ResumeTiming();
        records::PageState pageState;
        core::ObjectList objects;
        bench::LoadInto(pageState, objects, path);
        schematic::DrawAll(objects, canvas);
        benchmark::ClobberMemory();
        state.PauseTiming(); // freeing the objects is not part of the opening
        objects.ClearObjects();
        state.ResumeTiming();
    }
}

// The part of the render command besides loading: one paint on a fresh canvas, in a program
// that has painted nothing before, and the PNG.
void BM_PaintAndPng(benchmark::State& state, const QString& name)
{
    const DefaultSettings settings;
    records::PageState pageState;
    core::ObjectList objects;
    bench::LoadInto(pageState, objects, bench::DrawingFile(name));
    for (auto _ : state) {
        state.PauseTiming();
        tk::InkMaskCache::Instance().Forget();
        state.ResumeTiming();
        const tk::Canvas canvas = schematic::RenderToCanvas(objects, bench::A0Page());
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        canvas.Image().save(&png, "PNG");
        benchmark::DoNotOptimize(png.data().constData());
    }
}

// Pin number and name images, plain and turned, as a symbol asks for them.
void BM_TextImage(benchmark::State& state)
{
    const tk::Font font{QStringLiteral("Small Fonts"), 6, tk::clBlack, false, false};
    int index = 0;
    for (auto _ : state) {
        const QString text = QString::number(index++ % 64);
        benchmark::DoNotOptimize(records::MakeTextPicture(text, font, index % 2 == 0)->image.width());
    }
}

void RegisterAll()
{
    // The huge drawing takes seconds per run: one run per repetition.
    const auto few = [](benchmark::internal::Benchmark* b, const QString& name) {
        b->Unit(benchmark::kMillisecond);
        if (name == QLatin1String("huge"))
            b->Iterations(1);
    };
    for (const QString& name : kDrawingNames) {
        const std::string suffix = "/" + name.toStdString();
        few(benchmark::RegisterBenchmark(("BM_ReadFile" + suffix).c_str(), BM_ReadFile, name), name);
        few(benchmark::RegisterBenchmark(("BM_Load" + suffix).c_str(), BM_Load, name, false), name);
    }
    for (const QString& name : {QStringLiteral("big"), QStringLiteral("huge")})
        few(benchmark::RegisterBenchmark(("BM_LoadWithImages/" + name.toStdString()).c_str(), BM_Load, name, true), name);
    for (const QString& name : {QStringLiteral("big"), QStringLiteral("huge")})
        few(benchmark::RegisterBenchmark(("BM_DrawAll/" + name.toStdString()).c_str(), BM_DrawAll, name), name);
    for (const QString& name : {QStringLiteral("big"), QStringLiteral("huge")})
        few(benchmark::RegisterBenchmark(("BM_OpenAndPaint/" + name.toStdString()).c_str(), BM_OpenAndPaint, name), name);
    benchmark::RegisterBenchmark("BM_PaintAndPng/big", BM_PaintAndPng, QStringLiteral("big"))->Unit(benchmark::kMillisecond);
    for (const TypeDrawing& drawing : kTypeDrawings) {
        benchmark::RegisterBenchmark((std::string("BM_LoadType/") + drawing.name).c_str(), BM_LoadType, drawing)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_DrawType/") + drawing.name).c_str(), BM_DrawType, drawing)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_SymbolImageBuild", BM_SymbolImageBuild)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FillCanvas/A0", BM_FillCanvas)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_TextImage", BM_TextImage);
}

const bool kRegistered = (RegisterAll(), true);

} // namespace
