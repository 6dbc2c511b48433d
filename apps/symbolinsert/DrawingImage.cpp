#include "DrawingImage.h"
#include "core/Loader.h"
#include "records/Bitmap.h"
#include "toolkit/FileIO.h"

namespace symbolinsert {
namespace {

constexpr int kTypeDigits = 2; // type codes are shown as two upper-case hexadecimal digits

QString CutShortMessage(const CutShortRecord& record)
{
    return QStringLiteral("Record at offset %1 (%2), Type %3, runs past the end of the file; its bytes are kept "
                          "unread")
        .arg(record.offset)
        .arg(core::FormatRecordOffset(record.offset),
             QStringLiteral("%1").arg(record.type, kTypeDigits, 16, QLatin1Char('0')).toUpper());
}

} // namespace

std::optional<CutShortRecord> DrawingImage::Assign(std::vector<std::uint8_t> bytes)
{
    Clear();
    mBytes = std::move(bytes);
    return WalkImage(mBytes, mObjects);
}

void DrawingImage::Append(std::unique_ptr<records::Bitmap> symbol)
{
    std::vector<std::uint8_t> record;
    symbol->WriteTo(record);
    mBytes.insert(mBytes.end(), record.begin(), record.end());
    mObjects.Append(std::move(symbol));
}

void DrawingImage::Clear()
{
    mObjects.ClearObjects();
    mBytes.clear();
}

bool OpenDrawing(const QString& path, DrawingImage& drawing, core::MessageSink& messages)
{
    if (!tk::FileExists(path)) {
        messages.Message(QStringLiteral("File '%1' not found").arg(path));
        return false;
    }
    const QByteArray file = tk::ReadWholeFile(path);
    if (const auto cutShort = drawing.Assign(std::vector<std::uint8_t>(file.begin(), file.end())))
        messages.Message(CutShortMessage(*cutShort));
    return true;
}

bool InsertSymbol(DrawingImage& drawing, const QString& picturePath, core::MessageSink& messages)
{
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
