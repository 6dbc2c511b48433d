// Loading and painting a huge drawing: the costs a user feels when opening and repainting.
#include "LargeDrawing.h"
#include "core/Loader.h"
#include "core/ObjectList.h"
#include "apps/schematic/SettingsWindows.h"
#include "records/Header.h"
#include "records/Readers.h"
#include "toolkit/Canvas.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class SilentSink final : public core::MessageSink {
public:
    void Message(const QString&) override {}
};

// A drawing file of `symbols` symbols, written once per size.
QString DrawingFile(int symbols)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large-%1.s01").arg(symbols));
    if (!QFile::exists(path))
        support::WriteFile(path, bench::MakeLargeDrawing(symbols));
    return path;
}

void LoadInto(core::ObjectList& objects, const QString& path)
{
    SilentSink sink;
    core::LoadDrawingFile(path, records::StandardReaders(), sink, objects);
}

void BM_LoadDrawing(benchmark::State& state)
{
    const QString path = DrawingFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        core::ObjectList objects;
        LoadInto(objects, path);
        benchmark::DoNotOptimize(objects.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadDrawing)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_PaintDrawing(benchmark::State& state)
{
    // The viewer's settings windows on a settings file that does not exist: every default.
    QTemporaryDir settingsDir;
    const schematic::SettingsWindows settings(settingsDir.filePath(QStringLiteral("schematic.ini")));
    core::ObjectList objects;
    LoadInto(objects, DrawingFile(static_cast<int>(state.range(0))));
    tk::Canvas canvas(records::PageSize().width(), records::PageSize().height());
    for (auto _ : state) {
        for (const auto& object : objects)
            object->Draw(canvas);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PaintDrawing)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
