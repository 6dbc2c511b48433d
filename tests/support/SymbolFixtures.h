#pragma once
#include "core/ByteCursor.h"
#include "records/Bitmap.h"
#include "recordbuilder/RecordBuilder.h"
#include <memory>

// Bitmap objects read from bytes that the record builder writes.
namespace viewertest {

inline std::unique_ptr<records::Bitmap> ReadSymbol(const support::BitmapFields& fields)
{
    const support::Bytes bytes = support::BitmapRecord(fields);
    core::ByteCursor cursor(bytes);
    return std::make_unique<records::Bitmap>(cursor);
}

// A one-unit symbol of 3 x 2 grid units (31 x 21 pixels) whose picture has one ink pixel at
// (`inkX`, `inkY`) of the body.
inline support::BitmapFields BodyWithInkAt(int inkX, int inkY)
{
    std::vector<std::string> rows(inkY + 1);
    rows.back() = std::string(inkX, '.') + "#";
    support::BitmapFields fields;
    fields.pictureArea = support::PictureBytes(31, 21, rows);
    return fields;
}

} // namespace viewertest
