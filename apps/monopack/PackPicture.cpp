#include "PackPicture.h"
#include "toolkit/Colour.h"
#include "toolkit/Errors.h"
#include <QPainter>

namespace monopack {

namespace {

constexpr int kGridPixels = 10;      // enlarged sides are 10 k + 1 pixels long
constexpr int kBitsPerByte = 8;
constexpr char kLeadByte = 0x00;     // the packed file's first byte
constexpr unsigned kLeftmostBit = 0x80;

} // namespace

int EnlargedSide(int pixels)
{
    // Divides pixels - 1 by 10 truncating toward zero and rounds a remainder up.
    int units = (pixels - 1) / kGridPixels;
    if ((pixels - 1) % kGridPixels != 0)
        ++units;
    return kGridPixels * units + 1;
}

QImage EnlargePicture(const QImage& picture)
{
    QImage enlarged(EnlargedSide(picture.width()), EnlargedSide(picture.height()), QImage::Format_RGB32);
    if (enlarged.isNull())
        throw tk::PictureError(QStringLiteral("The picture of %1 x %2 pixels is too large to pack")
                                   .arg(picture.width()).arg(picture.height()));
    enlarged.fill(Qt::white);
    QPainter painter(&enlarged);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture);
    return enlarged;
}

QByteArray PackPicture(const QImage& picture)
{
    const QImage enlarged = EnlargePicture(picture);
    const int width = enlarged.width();
    const qsizetype bytesPerRow = (width + kBitsPerByte - 1) / kBitsPerByte;
    const tk::Colour reference = tk::FromQRgb(enlarged.pixel(0, 0));

    QByteArray packed(1 + bytesPerRow * enlarged.height(), '\0');
    packed[0] = kLeadByte;
    for (int y = 0; y < enlarged.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(enlarged.constScanLine(y));
        char* row = packed.data() + 1 + bytesPerRow * y;
        for (int x = 0; x < width; ++x) {
            if (tk::FromQRgb(line[x]) != reference)
                row[x / kBitsPerByte] = static_cast<char>(row[x / kBitsPerByte] | (kLeftmostBit >> (x % kBitsPerByte)));
        }
    }
    return packed;
}

} // namespace monopack
