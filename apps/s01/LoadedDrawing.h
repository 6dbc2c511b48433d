#pragma once
#include "core/ObjectList.h"
#include <QString>
#include <optional>
#include <vector>

namespace records { class Bitmap; }

namespace s01 {

// A drawing loaded as the viewer loads it, with its reader table; the loader's messages go to
// the dialog service.
class LoadedDrawing {
public:
    // Throws JobFailed when no file is at `path` or a record ends the load early (the message
    // has been shown by then), and tk::FileError when the file cannot be read.
    explicit LoadedDrawing(const QString& path);

    const core::ObjectList& Objects() const { return mObjects; }
    // The page index of the last header read, if the drawing has one.
    std::optional<int> PageIndex() const { return mPageIndex; }
    // The bitmap symbols, in file order.
    std::vector<const records::Bitmap*> Symbols() const;

private:
    core::ObjectList mObjects;
    std::optional<int> mPageIndex;
};

} // namespace s01
