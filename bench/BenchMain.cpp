// Benchmark main for every suite here: runs inside one application object (fonts, widgets),
// in a scratch directory, so that files the windows write by name (the inspector's table) land
// there and not where the benchmarks were started.
#include "toolkit/App.h"
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tk::Application app(argc, argv);
    const QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
