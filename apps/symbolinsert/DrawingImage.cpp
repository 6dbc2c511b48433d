/*
 * Keeps a drawing's bytes and the objects read from them in step. OpenDrawing loads a file and
 * hands it to Assign, which walks the bytes into objects; InsertSymbol builds a symbol and hands
 * it to Append, which extends both; SaveDrawing writes the bytes alone. The symbol locator is made
 * from the object list, so whatever changes the list must also reset it.
 */
#include "DrawingImage.h"
#include "core/Loader.h"
#include "records/Bitmap.h"
#include "toolkit/FileIO.h"

namespace symbolinsert {
namespace {

// Names the cut-short record and says what follows from it.
QString CutShortMessage(const CutShortRecord& record, const QString& consequence)
{
    return QStringLiteral("Record at offset %1 (%2), Type %3, runs past the end of the file; %4")
        .arg(record.offset)
        .arg(core::FormatRecordOffset(record.offset), core::FormatTypeCode(record.type), consequence);
}

} // namespace

std::optional<CutShortRecord> DrawingImage::Assign(std::vector<std::uint8_t> bytes)
{
    // WalkImage appends to the list it is given, so the old objects have to go first.
    Clear();
    mBytes = std::move(bytes);
    mSymbols.reset();
    mCutShort = WalkImage(mBytes, mObjects);
    return mCutShort;
}

void DrawingImage::Append(std::unique_ptr<records::Bitmap> symbol)
{
    std::vector<std::uint8_t> record;
    // The record is written out before the symbol is moved into the list, as the pointer is null
    // afterwards.
    symbol->WriteTo(record);
    mBytes.insert(mBytes.end(), record.begin(), record.end());
    mObjects.Append(std::move(symbol));
    mSymbols.reset();
}

const records::Bitmap* DrawingImage::SymbolAt(int x, int y) const
{
    // Built on the first lookup after a change and reused for the mouse moves that follow.
    if (!mSymbols)
        mSymbols.emplace(mObjects);
    return mSymbols->At(x, y);
}

void DrawingImage::Clear()
{
    mSymbols.reset();
    mObjects.ClearObjects();
    mBytes.clear();
    mCutShort.reset();
}

bool OpenDrawing(const QString& path, DrawingImage& drawing, tk::MessageSink& messages)
{
    if (!tk::FileExists(path)) {
        messages.Message(QStringLiteral("File '%1' not found").arg(path));
        return false;
    }
    // The file is read completely before Assign clears the drawing, so a failed read leaves the
    // old one in place.
    const QByteArray file = tk::ReadWholeFile(path);
    if (const auto cutShort = drawing.Assign(std::vector<std::uint8_t>(file.begin(), file.end())))
        messages.Message(CutShortMessage(*cutShort, QStringLiteral("its bytes are kept unread")));
    return true;
}

bool InsertSymbol(DrawingImage& drawing, const QString& picturePath, tk::MessageSink& messages)
{
    // CutShort still describes the loaded bytes here, because Append is never reached while it is
    // set.
    if (const auto& cutShort = drawing.CutShort()) {
        messages.Message(CutShortMessage(*cutShort, QStringLiteral("a symbol appended to this drawing would be read as "
                                                                   "part of that record, so none is inserted")));
        return false;
    }
    std::unique_ptr<records::Bitmap> symbol = records::Bitmap::BuildFromPicture(picturePath);
    if (!symbol) {
        messages.Message(QStringLiteral("An unspecified error occurred"));
        return false;
    }
    drawing.Append(std::move(symbol));
    return true;
}

void SaveDrawing(const DrawingImage& drawing, const QString& path)
{
    const std::vector<std::uint8_t>& bytes = drawing.Bytes();
    tk::WriteFileAtomically(path, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<qsizetype>(bytes.size())));
}

} // namespace symbolinsert
