/*
 * Places large pictures in huge-page memory and leaves small, empty or failed requests to Qt's own
 * allocation.
 */
#include "PageImage.h"
#include "HugePages.h"
#include <cstdlib>

namespace tk {

namespace {
// Pictures below this size gain nothing from large pages.
constexpr std::size_t kLargeImageBytes = std::size_t{8} << 20;

void FreePixels(void* pixels) { std::free(pixels); }
} // namespace

QImage MakePageImage(int width, int height, QImage::Format format)
{
    const QImage probe(1, 1, format);
    // Rows fill whole 32-bit words: 3 pixels of 24 bits make 72 bits, so 12 bytes.
    const auto bytesPerLine = static_cast<std::size_t>((width * probe.depth() + 31) / 32 * 4);
    const std::size_t bytes = bytesPerLine * static_cast<std::size_t>(height);
    if (width <= 0 || height <= 0 || bytes < kLargeImageBytes)
        return QImage(std::max(0, width), std::max(0, height), format);
    void* pixels = AllocateHugePages(RoundedToHugePages(bytes));
    if (pixels == nullptr)
        return QImage(width, height, format);
    // QImage calls FreePixels once the last copy sharing these pixels is gone.
    return QImage(static_cast<uchar*>(pixels), width, height, static_cast<qsizetype>(bytesPerLine), format, FreePixels,
                  pixels);
}

} // namespace tk
