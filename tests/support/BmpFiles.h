#pragma once
#include <QByteArray>
#include <QRgb>
#include <QVector>
#include <QtEndian>

// Windows bitmap files written byte by byte, so that tests know where each part of the layout
// lies and can cut a file short inside any of them.
namespace support {

// A bitmap file and where its parts end.
struct BmpFile {
    QByteArray bytes;
    int infoHeaderEnd = 0; // file header and information header
    int tableEnd = 0;      // colour table; the pixel rows start here
};

namespace bmp_detail {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;

inline void Put16(QByteArray& bytes, int value)
{
    const quint16 le = qToLittleEndian(static_cast<quint16>(value));
    bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
}

inline void Put32(QByteArray& bytes, qint64 value)
{
    const quint32 le = qToLittleEndian(static_cast<quint32>(value));
    bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
}

} // namespace bmp_detail

// A bitmap file with a 40-byte information header, the colour table `palette` and the pixel
// data `pixels` as given (rows or a run-length stream). `height` may be negative (top-down).
inline BmpFile MakeBmp(int width, int height, int bitCount, int compression, const QVector<QRgb>& palette,
                       const QByteArray& pixels)
{
    using namespace bmp_detail;
    const int tableEnd = kFileHeaderSize + kInfoHeaderSize + 4 * static_cast<int>(palette.size());
    QByteArray bytes("BM");
    Put32(bytes, tableEnd + pixels.size());
    Put32(bytes, 0);
    Put32(bytes, tableEnd);
    Put32(bytes, kInfoHeaderSize);
    Put32(bytes, width);
    Put32(bytes, height);
    Put16(bytes, 1);
    Put16(bytes, bitCount);
    Put32(bytes, compression);
    Put32(bytes, pixels.size());
    Put32(bytes, 2835);
    Put32(bytes, 2835);
    Put32(bytes, palette.size());
    Put32(bytes, 0);
    for (const QRgb colour : palette)
        Put32(bytes, colour & RGB_MASK);
    bytes += pixels;
    return {bytes, kFileHeaderSize + kInfoHeaderSize, tableEnd};
}

// A one-bit picture, black and white in stripes: pixel (x, y) is black where (x + y) is even.
inline BmpFile OneBitBmp(int width, int height)
{
    const int stride = (width + 31) / 32 * 4;
    QByteArray pixels(stride * height, '\0');
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x + y) % 2 != 0) // index 1, white; rows stored bottom-up
                pixels[(height - 1 - y) * stride + x / 8] = static_cast<char>(pixels[(height - 1 - y) * stride + x / 8] | (0x80 >> (x % 8)));
    return MakeBmp(width, height, 1, 0, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, pixels);
}

// A 24-bit picture of one colour.
inline BmpFile TrueColourBmp(int width, int height, QRgb colour)
{
    const int stride = (width * 3 + 3) / 4 * 4;
    QByteArray row(stride, '\0');
    for (int x = 0; x < width; ++x) {
        row[3 * x] = static_cast<char>(qBlue(colour));
        row[3 * x + 1] = static_cast<char>(qGreen(colour));
        row[3 * x + 2] = static_cast<char>(qRed(colour));
    }
    return MakeBmp(width, height, 24, 0, {}, row.repeated(height));
}

// A run-length compressed 8-bit picture (width at least 4): each row one run of black (index 0)
// then a literal run of three white pixels (index 1), closed by end-of-line; the end-of-bitmap
// marker last.
inline BmpFile Rle8Bmp(int width, int height)
{
    QByteArray stream;
    for (int y = 0; y < height; ++y) {
        stream.append(static_cast<char>(width - 3)).append('\0');             // run of black
        stream += QByteArray::fromHex("0003010101") + QByteArray(1, '\0');   // literal, padded
        stream += QByteArray::fromHex("0000");                               // end of line
    }
    stream += QByteArray::fromHex("0001");
    return MakeBmp(width, height, 8, 1, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, stream);
}

} // namespace support
