/*
 * Loads a drawing during construction, so an instance that exists holds a completed load; a
 * missing file or an early end throws instead.
 */
#include "LoadedDrawing.h"
#include "Command.h"
#include "core/Loader.h"
#include "records/Bitmap.h"
#include "records/Readers.h"
#include "toolkit/Services.h"

namespace s01 {

LoadedDrawing::LoadedDrawing(const QString& path, std::function<void(QSize pageSize)> replacePreview)
{
    // Set before the load, because the headers call it while they are being read.
    mPage.replacePreview = std::move(replacePreview);
    tk::DialogMessageSink messages;
    const core::LoadResult result = core::LoadDrawingFile(path, records::StandardReaders(mPage), messages, mObjects);
    if (!result.found || !result.completed)
        throw JobFailed();
    mPageIndex = result.pageIndex;
}

std::vector<const records::Bitmap*> LoadedDrawing::Symbols() const
{
    std::vector<const records::Bitmap*> symbols;
    // The kind check is what makes the static_cast valid. The pointers are borrowed from mObjects
    // and must not outlive this drawing.
    for (const auto& object : mObjects) {
        if (object->IsKind("Bitmap"))
            symbols.push_back(static_cast<const records::Bitmap*>(object.get()));
    }
    return symbols;
}

} // namespace s01
