#include "PackPicture.h"
#include "toolkit/Colour.h"
#include "toolkit/Errors.h"
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace monopack {

namespace {

// The packer follows the format by itself and links no record code, so it keeps its own copy of
// the symbol grid.
constexpr int kGridPixels = 10;      // enlarged sides are 10 k + 1 pixels long
constexpr int kBitsPerByte = 8;
constexpr char kLeadByte = 0x00;     // the packed file's first byte
constexpr unsigned kLeftmostBit = 0x80;

// Sets the bits of pixels [from, to) of a packed row when `set`; they are 0 already.
void SetBits(std::uint8_t* row, int from, int to, bool set)
{
    if (!set || from >= to)
        return;
    for (; from < to && from % kBitsPerByte != 0; ++from)
        row[from / kBitsPerByte] |= static_cast<std::uint8_t>(kLeftmostBit >> (from % kBitsPerByte));
    const int wholeBytes = (to - from) / kBitsPerByte;
    std::memset(row + from / kBitsPerByte, 0xFF, static_cast<std::size_t>(wholeBytes));
    for (from += wholeBytes * kBitsPerByte; from < to; ++from)
        row[from / kBitsPerByte] |= static_cast<std::uint8_t>(kLeftmostBit >> (from % kBitsPerByte));
}

// Tells for each pixel of a picture whether its colour, as the picture converted to 32-bit RGB
// shows it, differs from the top-left pixel's, without converting the whole picture: a one-bit
// picture is packed a byte at a time, any other converted a strip of rows at a time.
class PixelTest {
public:
    static constexpr int kStripRows = 64;

    explicit PixelTest(const QImage& picture) : mPicture(picture)
    {
        if (picture.format() == QImage::Format_Mono) {
            // The colour of each index as the conversion to 32-bit RGB gives it.
            QImage probe(2, 1, QImage::Format_Mono);
            probe.setColorTable(picture.colorTable());
            probe.setPixel(0, 0, 0);
            probe.setPixel(1, 0, 1);
            const QImage colours = probe.convertToFormat(QImage::Format_RGB32);
            const tk::Colour reference = tk::FromQRgb(colours.pixel(picture.pixelIndex(0, 0), 0));
            const bool differs[2] = {tk::FromQRgb(colours.pixel(0, 0)) != reference,
                                     tk::FromQRgb(colours.pixel(1, 0)) != reference};
            for (unsigned byte = 0; byte < mByteBits.size(); ++byte)
                mByteBits[byte] = static_cast<std::uint8_t>((differs[1] ? byte : 0) | (differs[0] ? ~byte : 0));
            mReference = reference;
        } else {
            mReference = tk::FromQRgb(Strip(0, 1).pixel(0, 0));
        }
    }

    bool WhiteDiffers() const { return tk::FromQRgb(qRgb(255, 255, 255)) != mReference; }

    // Sets the bits of the picture's pixels in rows [y, y + rows), row r of them packed at row(r).
    template <class RowAt>
    void PackStrip(int y, int rows, RowAt row) const
    {
        const int width = mPicture.width();
        if (mPicture.format() == QImage::Format_Mono) {
            const int wholeBytes = width / kBitsPerByte;
            const int restBits = width % kBitsPerByte;
            const auto restMask = static_cast<std::uint8_t>(0xFF << (kBitsPerByte - restBits));
            for (int r = 0; r < rows; ++r) {
                const std::uint8_t* source = mPicture.constScanLine(y + r);
                std::uint8_t* packed = row(r);
                for (int i = 0; i < wholeBytes; ++i)
                    packed[i] = mByteBits[source[i]];
                if (restBits != 0)
                    packed[wholeBytes] = mByteBits[source[wholeBytes]] & restMask;
            }
            return;
        }
        const bool rgb = mPicture.format() == QImage::Format_RGB32;
        const QImage converted = rgb ? QImage() : Strip(y, rows);
        for (int r = 0; r < rows; ++r) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb ? mPicture.constScanLine(y + r) : converted.constScanLine(r));
            std::uint8_t* packed = row(r);
            for (int x = 0; x < width; ++x) {
                if (tk::FromQRgb(line[x]) != mReference)
                    packed[x / kBitsPerByte] |= static_cast<std::uint8_t>(kLeftmostBit >> (x % kBitsPerByte));
            }
        }
    }

private:
    // Rows [y, y + rows) of the picture converted to 32-bit RGB.
    QImage Strip(int y, int rows) const
    {
        return mPicture.copy(0, y, mPicture.width(), rows).convertToFormat(QImage::Format_RGB32);
    }

    const QImage& mPicture;
    tk::Colour mReference = 0;
    std::array<std::uint8_t, 256> mByteBits{}; // one-bit pictures: a source byte's packed bits
};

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
    const int width = EnlargedSide(picture.width());
    const int height = EnlargedSide(picture.height());
    const qsizetype bytesPerRow = (width + kBitsPerByte - 1) / kBitsPerByte;
    const PixelTest test(picture);

    QByteArray packed(1 + bytesPerRow * height, '\0');
    packed[0] = kLeadByte;
    const auto row = [&](int y) { return reinterpret_cast<std::uint8_t*>(packed.data()) + 1 + bytesPerRow * y; };
    for (int y = 0; y < picture.height(); y += PixelTest::kStripRows) {
        const int rows = std::min(PixelTest::kStripRows, picture.height() - y);
        test.PackStrip(y, rows, [&](int stripRow) { return row(y + stripRow); });
        for (int r = 0; r < rows; ++r)
            SetBits(row(y + r), picture.width(), width, test.WhiteDiffers());
    }
    // The rows added below the picture are white throughout.
    for (int y = picture.height(); y < height; ++y)
        SetBits(row(y), 0, width, test.WhiteDiffers());
    return packed;
}

} // namespace monopack
