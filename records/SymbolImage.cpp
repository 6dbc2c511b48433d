/*
 * Allocates the one-bit pixels of a symbol image, all paper at first, and copies them out as a Qt
 * image in full colour or as a mask with transparent paper.
 */
#include "SymbolImage.h"

namespace records {

SymbolImage::SymbolImage(int width, int height)
    : mWidth(width), mHeight(height), mWordsPerRow(WordsPerRow(width)), mWords(WordCount(width, height), 0)
{
}

QImage SymbolImage::ToQImage() const
{
    QImage image(mWidth, mHeight, QImage::Format_RGB32);
    const QRgb ink = tk::ToQRgb(kBitmapInk), paper = tk::ToQRgb(kBitmapPaper);
    for (int y = 0; y < mHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < mWidth; ++x)
            line[x] = IsInk(x, y) ? ink : paper;
    }
    return image;
}

QImage SymbolImage::ToInkMask() const
{
    // Format_MonoLSB keeps pixel x in bit x % 8 of byte x / 8, the order of the words' bytes.
    constexpr int kBitsPerByte = 8;
    QImage mask(mWidth, mHeight, QImage::Format_MonoLSB);
    // A clear bit picks entry 0, fully transparent, and a set bit picks entry 1, the ink.
    mask.setColorTable({qRgba(0, 0, 0, 0), tk::ToQRgb(kBitmapInk)});
    const int bytesPerRow = (mWidth + kBitsPerByte - 1) / kBitsPerByte;
    for (int y = 0; y < mHeight; ++y) {
        const auto row = Row(y);
        uchar* line = mask.scanLine(y);
        // Byte i is cut from word i / 8 by shifting the value, so the host's byte order does not
        // matter: byte 9 is bits 8 to 15 of word 1.
        for (int i = 0; i < bytesPerRow; ++i)
            line[i] = static_cast<uchar>(row[static_cast<std::size_t>(i / sizeof(Word))] >>
                                         (kBitsPerByte * (i % static_cast<int>(sizeof(Word)))));
    }
    return mask;
}

} // namespace records
