/*
 * Generates benchmark drawings on disk and loads them through the core loader. The name alone
 * decides whether a file is reused: one that exists is taken as it is, whatever the recipe.
 */
#include "BenchDrawings.h"
#include "core/Loader.h"
#include "records/Header.h"
#include "records/Readers.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace bench {

namespace {

constexpr int kA0PageIndex = 5;

class SilentSink final : public tk::MessageSink {
public:
    void Message(const QString&) override {}
};

QString BenchDir()
{
    const QString given = qEnvironmentVariable("S01_BENCH_DIR");
    if (!given.isEmpty()) {
        QDir().mkpath(given);
        return given;
    }
    // Static, so each call returns the same directory and its files last until the program exits.
    static QTemporaryDir dir;
    return dir.path();
}

} // namespace

QString DrawingFile(const QString& name, const DrawingRecipe& recipe)
{
    const QString path = BenchDir() + QStringLiteral("/%1.s01").arg(name);
    if (!QFile::exists(path))
        support::WriteFile(path, MakeDrawing(recipe));
    return path;
}

// For a name RecipeNamed does not know, value() throws std::bad_optional_access.
QString DrawingFile(const QString& name) { return DrawingFile(name, RecipeNamed(name).value()); }

void LoadInto(records::PageState& page, core::ObjectList& objects, const QString& path)
{
    SilentSink sink;
    core::LoadDrawingFile(path, records::StandardReaders(page), sink, objects);
}

QSize A0Page() { return records::GetPageSize(kA0PageIndex).value(); }

} // namespace bench
