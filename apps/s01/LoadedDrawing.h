#pragma once
#include "core/ObjectList.h"
#include "records/Header.h"
#include <QString>
#include <optional>
#include <vector>

namespace records { class Bitmap; }

namespace s01 {

// A drawing loaded as the viewer loads it, with its reader table and its own page state; the
// loader's messages go to the dialog service.
class LoadedDrawing {
public:
    // Throws JobFailed when no file is at `path` or a record ends the load early (the message
    // has been shown by then), and tk::FileError when the file cannot be read.
    // `replacePreview`, when given, is called after every header read, as the viewer replaces
    // its preview.
    explicit LoadedDrawing(const QString& path, std::function<void(QSize pageSize)> replacePreview = {});

    const core::ObjectList& Objects() const { return mObjects; }
    // The page the headers set; a render may choose another page or colour before drawing.
    records::PageState& Page() { return mPage; }
    // The page index of the last header read, if the drawing has one.
    std::optional<int> PageIndex() const { return mPageIndex; }
    // The bitmap symbols, in file order.
    std::vector<const records::Bitmap*> Symbols() const;

private:
    records::PageState mPage; // outlives the headers in mObjects
    core::ObjectList mObjects;
    std::optional<int> mPageIndex;
};

} // namespace s01
