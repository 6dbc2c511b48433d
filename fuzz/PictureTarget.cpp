#include "FuzzTargets.h"
#include "ScratchDir.h"
#include "apps/monopack/PackPicture.h"
#include "apps/picturesource/LibraryEntry.h"
#include "records/Bitmap.h"
#include "toolkit/Errors.h"
#include "toolkit/Picture.h"

namespace fuzz {

namespace {
// The packers and the library entry go pixel by pixel: a larger picture takes the same path,
// only for longer, so it is left out to keep the fuzzer fast.
constexpr qint64 kLargestToolPicture = 1 << 16;
} // namespace

void BuildFromPicture(Input input)
{
    const QString path = WriteScratchFile(QStringLiteral("picture"), input);
    QImage picture;
    try {
        picture = tk::LoadPicture(path);
    } catch (const tk::PictureError&) {
        return;
    }
    if (qint64{picture.width()} * picture.height() <= kLargestToolPicture) {
        monopack::PackPicture(picture);
        picturesource::LibraryEntry(picture, "R1", "0805");
    }

    std::unique_ptr<records::Bitmap> built;
    try {
        built = records::Bitmap::BuildFromPicture(path);
    } catch (const tk::PictureError&) {
        return; // larger than a body can be
    }
    Check(built != nullptr, "a picture that loads builds no symbol");

    // The record written for the symbol reads back as the same symbol.
    std::vector<std::uint8_t> record;
    built->WriteTo(record);
    core::ByteCursor cursor(record);
    const records::Bitmap readBack(cursor);
    Check(cursor.AtEnd(), "a written symbol record does not read back to its end");
    Check(readBack.Image() == built->Image(), "a written symbol reads back with another image");
}

} // namespace fuzz
