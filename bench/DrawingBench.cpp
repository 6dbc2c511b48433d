// Loading and painting a huge drawing: the costs a user feels when opening and repainting.
#include "LargeDrawing.h"
#include "core/Loader.h"
#include "core/ObjectList.h"
#include "records/DrawSettings.h"
#include "records/Header.h"
#include "records/Readers.h"
#include "toolkit/App.h"
#include "toolkit/Canvas.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Default settings as a fresh start has them, without any window.
class DefaultSettings final : public records::LineDataQuery,
                              public records::JunctionQuery,
                              public records::DocBoxQuery,
                              public records::AnnotateQuery,
                              public records::BitmapQuery {
public:
    tk::Pen GetLinePen(int lineType) const override { return {tk::clBlack, tk::psSolid, std::max(1, lineType)}; }
    int GetDiameter() const override { return 3; }
    tk::Colour GetJunctionColour() const override { return tk::clBlack; }
    tk::Pen GetTypePen(int lineType) const override { return GetLinePen(lineType); }
    void ApplyFont(tk::Font& font, int sizeIndex) const override
    {
        constexpr int kSizes[] = {6, 8, 10, 16, 19};
        if (sizeIndex >= 0 && sizeIndex < 5)
            font = tk::Font{"Arial Narrow", kSizes[sizeIndex], tk::clBlack};
    }
    bool IsVisible() const override { return true; }
    bool MasterVisible() const override { return true; }
    bool DesigVisible() const override { return true; }
    bool ValueVisible() const override { return true; }
    bool PinNumVisible() const override { return true; }
    bool PinStrVisible() const override { return true; }
    tk::Font DesigFont() const override { return {"Arial Narrow", 16, tk::clBlack}; }
    tk::Font ValueFont() const override { return {"Arial Narrow", 16, tk::clBlack}; }
    tk::Font PinNumFont() const override { return {"Small Fonts", 6, tk::clWindowText}; }
    tk::Font PinStrFont() const override { return {"MS Sans Serif", 8, tk::clWindowText}; }
};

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
    DefaultSettings settings;
    records::frmLineData = &settings;
    records::frmJunction = &settings;
    records::frmDocBox = &settings;
    records::frmAnnotate = &settings;
    records::frmBitmap = &settings;
    core::ObjectList objects;
    LoadInto(objects, DrawingFile(static_cast<int>(state.range(0))));
    tk::Canvas canvas(records::PageSize().width(), records::PageSize().height());
    for (auto _ : state) {
        for (const auto& object : objects)
            object->Draw(canvas);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    records::frmLineData = nullptr;
    records::frmJunction = nullptr;
    records::frmDocBox = nullptr;
    records::frmAnnotate = nullptr;
    records::frmBitmap = nullptr;
}
BENCHMARK(BM_PaintDrawing)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tk::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
