#include "Bitmap.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/Picture.h"
#include <QPainter>
#include <stdexcept>

namespace records {

namespace bl = bitmap_layout;

namespace {

constexpr std::uint16_t kBuiltAnchor = 100;      // every built symbol stands at (100, 100)
constexpr int kLabelGap = 20;                    // texts start 20 pixels right of the body
constexpr int kValueBelowDesignation = 20;       // the value anchor is 20 pixels lower
constexpr std::uint8_t kBuiltPinStyle = 3;       // short pins
constexpr std::string_view kBuiltDesignation = "NewBitmap";
constexpr std::string_view kBuiltValue = "NameMe";
constexpr std::string_view kBuiltPackage = "BITMAP";
constexpr std::uint8_t kBlockMarkers[] = {'A', 'B', 'C'};
constexpr std::uint8_t kBuilderConstantBytes[] = {0x02, 0x02, 0x00};
constexpr int kMaxGridUnits = 255;               // body sizes are stored in one byte
constexpr int kMaxPicturePixels = bl::BodyPixels(kMaxGridUnits);
constexpr QRgb kAddedArea = 0xFFFFFFFFu;         // white, for the strips a picture grows by

// The smallest number of grid units whose body is not narrower than `pixels`.
int GridUnitsFor(int pixels) { return (pixels - 1 + bl::kGridPixels - 1) / bl::kGridPixels; }

void PutU16(std::vector<std::uint8_t>& record, std::size_t offset, int value)
{
    core::WriteU16(record.data() + offset, static_cast<std::uint16_t>(value));
}

// The picture grown to the body size, its content at the top left and white in the new area.
QImage GrowToBody(const QImage& picture, int width, int height)
{
    QImage body(width, height, QImage::Format_RGB32);
    body.fill(kAddedArea);
    QPainter painter(&body);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture);
    return body;
}

// Lead byte 0, then one row of bits per pixel row, most significant bit first; every pixel
// whose colour differs from the top-left one is ink.
void EncodePicture(const QImage& body, std::uint8_t* data)
{
    const std::size_t rowBytes = bl::RowBytes(body.width());
    const QRgb background = body.pixel(0, 0);
    std::uint8_t* row = data + 1;
    for (int y = 0; y < body.height(); ++y, row += rowBytes) {
        const auto* pixels = reinterpret_cast<const QRgb*>(body.constScanLine(y));
        for (int x = 0; x < body.width(); ++x)
            if (pixels[x] != background)
                row[x / bl::kBitsPerByte] |= static_cast<std::uint8_t>(0x80u >> (x % bl::kBitsPerByte));
    }
}

// The record of a one-unit symbol without pins made from `picture`.
std::vector<std::uint8_t> SymbolRecord(const QImage& picture)
{
    if (picture.width() > kMaxPicturePixels || picture.height() > kMaxPicturePixels)
        throw tk::PictureError(QStringLiteral("The picture is %1 x %2 pixels; a symbol can be at most %3 x %3 pixels")
                                   .arg(picture.width())
                                   .arg(picture.height())
                                   .arg(kMaxPicturePixels));
    const int widthUnits = GridUnitsFor(picture.width()), heightUnits = GridUnitsFor(picture.height());
    const int width = bl::BodyPixels(widthUnits), height = bl::BodyPixels(heightUnits);
    const auto bytesPerRow = static_cast<std::uint16_t>(bl::RowBytes(width));
    // The declared area must hold the lead byte too. When the rows alone fill whole blocks
    // (BytesPerRow a multiple of 16) one more row is declared, so the area covers the data.
    const bool rowsFillBlocks = (std::size_t{bytesPerRow} * static_cast<std::size_t>(height)) % core::kBlockSize == 0;
    const auto rows = static_cast<std::uint16_t>(rowsFillBlocks ? height + 1 : height);

    const std::size_t areaSize = bl::PictureAreaSize(bytesPerRow, rows);
    std::vector<std::uint8_t> record(bl::kFixedPartSize + core::kBlockSize + areaSize, 0);
    record[0] = bl::kTypeCode;
    core::StoreFixed(record.data() + bl::kDesignation, bl::kTextFieldSize, kBuiltDesignation);
    PutU16(record, bl::kPosX, kBuiltAnchor);
    PutU16(record, bl::kPosY, kBuiltAnchor);
    record[bl::kMarkerA] = kBlockMarkers[0];
    core::StoreFixed(record.data() + bl::kValue, bl::kTextFieldSize, kBuiltValue);
    PutU16(record, bl::kBytesPerRow, bytesPerRow);
    PutU16(record, bl::kRows, rows);
    record[bl::kMarkerB] = kBlockMarkers[1];
    PutU16(record, bl::kDesigX, kBuiltAnchor + width + kLabelGap);
    PutU16(record, bl::kDesigY, kBuiltAnchor);
    PutU16(record, bl::kValueX, kBuiltAnchor + width + kLabelGap);
    PutU16(record, bl::kValueY, kBuiltAnchor + kValueBelowDesignation);
    record[bl::kCurrentUnit] = 1;
    record[bl::kUnitCount] = 1;
    record[bl::kBuilderWidthUnits] = static_cast<std::uint8_t>(widthUnits);
    record[bl::kBuilderHeightUnits] = static_cast<std::uint8_t>(heightUnits);
    record[bl::kPinStyle] = kBuiltPinStyle;
    record[bl::kMarkerC] = kBlockMarkers[2];
    std::copy(std::begin(kBuilderConstantBytes), std::end(kBuilderConstantBytes), record.begin() + bl::kBuilderConstants);
    core::StoreFixed(record.data() + bl::kPackage, bl::kTextFieldSize, kBuiltPackage);

    std::uint8_t* descriptor = record.data() + bl::kFixedPartSize;
    descriptor[bl::kUnitPictureNumber] = 1;
    descriptor[bl::kUnitWidthUnits] = static_cast<std::uint8_t>(widthUnits);
    descriptor[bl::kUnitHeightUnits] = static_cast<std::uint8_t>(heightUnits);

    EncodePicture(GrowToBody(picture, width, height), descriptor + core::kBlockSize);
    return record;
}

} // namespace

std::unique_ptr<Bitmap> Bitmap::BuildFromPicture(const QString& path)
{
    if (!tk::FileExists(path))
        return nullptr;
    std::vector<std::uint8_t> record = SymbolRecord(tk::LoadPicture(path));
    core::ByteCursor cursor(record);
    auto symbol = std::make_unique<Bitmap>(cursor);
    if (!cursor.AtEnd())
        throw std::logic_error("a built Bitmap record does not read back to its end");
    symbol->mBuiltRecord = std::move(record);
    return symbol;
}

void Bitmap::WriteTo(std::vector<std::uint8_t>& stream) const
{
    if (mBuiltRecord.empty())
        throw std::logic_error("Bitmap::WriteTo serves symbols made by BuildFromPicture only");
    stream.insert(stream.end(), mBuiltRecord.begin(), mBuiltRecord.end());
}

} // namespace records
