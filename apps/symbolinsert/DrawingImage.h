#pragma once
#include "ImageWalk.h"
#include "toolkit/MessageSink.h"
#include "core/ObjectList.h"
#include "records/SymbolLocator.h"
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace records { class Bitmap; }

namespace symbolinsert {

// A drawing as the symbol inserter holds it: the file's bytes exactly as loaded, followed by
// the records of the symbols inserted since, and the Header and Bitmap objects read from those
// bytes for display and hover. The objects play no part in saving. Empty until a drawing is
// opened, so that symbols can be inserted into a drawing made from nothing.
class DrawingImage {
public:
    const std::vector<std::uint8_t>& Bytes() const { return mBytes; }
    const core::ObjectList& Objects() const { return mObjects; }
    // The last record when it runs past the end of the loaded bytes: a record appended after
    // it would be read as part of it.
    const std::optional<CutShortRecord>& CutShort() const { return mCutShort; }
    // The first Bitmap object, in list order, whose extent holds (x, y) with its edges
    // included (left <= x <= right, top <= y <= bottom); null when there is none.
    const records::Bitmap* SymbolAt(int x, int y) const;

    // Replaces bytes and objects as a whole with `bytes` and the objects walked from them;
    // gives the record that stopped the walk, if one ran past the end.
    std::optional<CutShortRecord> Assign(std::vector<std::uint8_t> bytes);
    // Appends the record of a symbol made by records::Bitmap::BuildFromPicture to the bytes and
    // the symbol to the objects.
    void Append(std::unique_ptr<records::Bitmap> symbol);
    // Releases the bytes and every object.
    void Clear();

private:
    std::vector<std::uint8_t> mBytes;
    core::ObjectList mObjects;
    std::optional<CutShortRecord> mCutShort;
    mutable std::optional<records::SymbolLocator> mSymbols; // made at the first hover after a change
};

// Opens the drawing at `path` into `drawing`. A missing file shows "File '<path>' not found"
// and leaves `drawing` as it was (false). A file that cannot be read throws tk::FileError, also
// leaving `drawing` as it was. A last record that runs past the end is reported; its bytes stay
// in the image.
bool OpenDrawing(const QString& path, DrawingImage& drawing, tk::MessageSink& messages);

// Builds a symbol from the picture at `picturePath` and appends it to `drawing`. A drawing whose
// last record is cut short is refused with a message saying so, and a missing picture shows
// "An unspecified error occurred"; both append nothing (false). A file that is no
// picture throws tk::PictureError, one that cannot be read tk::FileError; nothing is appended.
bool InsertSymbol(DrawingImage& drawing, const QString& picturePath, tk::MessageSink& messages);

// Writes the drawing's bytes unchanged to `path`, replacing the file atomically: on failure
// (tk::FileError) a file already there keeps its old content.
void SaveDrawing(const DrawingImage& drawing, const QString& path);

} // namespace symbolinsert
