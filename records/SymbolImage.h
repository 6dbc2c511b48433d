#pragma once
#include "toolkit/Colour.h"
#include <QImage>
#include <cstdint>
#include <span>
#include <vector>

namespace records {

// Colour of set picture bits and pin marks (the toolkit's blue).
constexpr tk::Colour kBitmapInk = 0x00FF0000;
// Fill of a symbol image and its transparent colour.
constexpr tk::Colour kBitmapPaper = 0x00F0CAA6;

// A symbol image that holds only ink and transparent paper, one bit per pixel: rows of
// 64-bit words, pixel x in bit x % 64 of word x / 64. Writes outside the image are clipped.
class SymbolImage {
public:
    using Word = std::uint64_t;
    static constexpr int kWordBits = 64;

    SymbolImage() = default;
    SymbolImage(int width, int height);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    // The memory the pixels take.
    std::size_t ByteSize() const { return mWords.size() * sizeof(Word); }
    // The memory the pixels of an image of that size take, without making it.
    static std::size_t ByteSizeOf(int width, int height) { return WordCount(width, height) * sizeof(Word); }
    // Inline: an image is built and read a pixel at a time.
    bool IsInk(int x, int y) const { return Holds(x, y) && ((mWords[WordIndex(x, y)] >> BitOf(x)) & 1u); }
    void SetInk(int x, int y)
    {
        if (Holds(x, y))
            mWords[WordIndex(x, y)] |= Word{1} << BitOf(x);
    }
    // Inks pixel x + j of row y for every set bit j of `bits` (bit 0 first), clipped to the image.
    void InkByte(int x, int y, std::uint8_t bits)
    {
        constexpr int kByteBits = 8;
        if (y < 0 || y >= mHeight || x <= -kByteBits || x >= mWidth)
            return;
        Word pixels = bits;
        if (x < 0) {
            pixels >>= -x;
            x = 0;
        }
        if (mWidth - x < kByteBits)
            pixels &= (Word{1} << (mWidth - x)) - 1;
        const std::size_t at = WordIndex(x, y);
        const unsigned shift = BitOf(x);
        mWords[at] |= pixels << shift;
        // Pixels past the word's end lie inside the row, so its next word exists.
        if (shift > kWordBits - kByteBits && (pixels >> (kWordBits - shift)) != 0)
            mWords[at + 1] |= pixels >> (kWordBits - shift);
    }
    // The words of one row; bits at and beyond Width() are always clear.
    std::span<const Word> Row(int y) const { return std::span(mWords).subspan(RowStart(y), RowWords()); }
    std::span<Word> Row(int y) { return std::span(mWords).subspan(RowStart(y), RowWords()); }
    // The image in colours: ink in kBitmapInk, paper in kBitmapPaper.
    QImage ToQImage() const;
    // The image at one bit per pixel: ink in kBitmapInk, paper transparent.
    QImage ToInkMask() const;

    bool operator==(const SymbolImage&) const = default;

private:
    static int WordsPerRow(int width) { return (width + kWordBits - 1) / kWordBits; }
    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }
    std::size_t RowWords() const { return static_cast<std::size_t>(mWordsPerRow); }
    std::size_t RowStart(int y) const { return static_cast<std::size_t>(y) * RowWords(); }
    // Of a pixel inside the image.
    std::size_t WordIndex(int x, int y) const { return RowStart(y) + static_cast<unsigned>(x) / kWordBits; }
    static unsigned BitOf(int x) { return static_cast<unsigned>(x) % kWordBits; }
    static std::size_t WordCount(int width, int height)
    {
        return static_cast<std::size_t>(WordsPerRow(width)) * static_cast<std::size_t>(height);
    }

    int mWidth = 0, mHeight = 0;
    int mWordsPerRow = 0;
    std::vector<Word> mWords;
};

} // namespace records
