#include "InkMask.h"
#include <QPainter>
#include <algorithm>

namespace tk {

namespace {
// What all kept masks may take together; a drawing that needs more starts the cache afresh.
constexpr std::size_t kCacheLimitBytes = std::size_t{64} << 20;
constexpr std::size_t kKeyOverheadBytes = 64; // the map node and key, roughly
} // namespace

InkMask::InkMask(const QImage& scratch, QRect area, QPoint anchor)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        int x = area.left();
        while (x <= area.right()) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x <= area.right() && qAlpha(row[x]) != 0)
                ++x;
            mRuns.push_back(Run{static_cast<std::int16_t>(y - anchor.y()), static_cast<std::int16_t>(start - anchor.x()),
                                static_cast<std::int16_t>(x - start)});
        }
    }
    mRuns.shrink_to_fit();
}

void InkMask::Stamp(QImage& image, QPoint at, QRgb colour) const
{
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int width = image.width(), height = image.height();
    for (const Run& run : mRuns) {
        const int y = at.y() + run.y;
        if (y < 0 || y >= height)
            continue;
        const int left = std::max(0, at.x() + run.x);
        const int right = std::min(width, at.x() + run.x + run.length);
        if (left >= right)
            continue;
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(line + left, line + right, colour);
    }
}

InkMaskCache::InkMaskCache() = default;
InkMaskCache::~InkMaskCache() = default;

InkMaskCache& InkMaskCache::Instance()
{
    static InkMaskCache cache;
    return cache;
}

QPainter& InkMaskCache::ClearScratch(QSize size)
{
    if (mScratch.width() < size.width() || mScratch.height() < size.height()) {
        mScratchPainter.reset();
        mScratch = QImage(size.expandedTo(mScratch.size()), QImage::Format_ARGB32_Premultiplied);
        mScratch.fill(Qt::transparent);
        mScratchPainter = std::make_unique<QPainter>(&mScratch);
        mScratchPainter->setRenderHint(QPainter::Antialiasing, false);
        mScratchPainter->setRenderHint(QPainter::TextAntialiasing, false);
        return *mScratchPainter;
    }
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(mScratch.scanLine(y));
        std::fill(row, row + size.width(), QRgb{0});
    }
    return *mScratchPainter;
}

void InkMaskCache::Stamp(const std::string& key, const std::function<Recipe()>& recipe, QImage& image, QPoint at,
                         QRgb colour)
{
    const std::lock_guard lock(mMutex);
    auto found = mMasks.find(key);
    if (found == mMasks.end()) {
        const Recipe made = recipe();
        QPainter& painter = ClearScratch(made.size);
        made.draw(painter);
        InkMask mask(mScratch, QRect(QPoint(0, 0), made.size), made.anchor);
        const std::size_t bytes = mask.Bytes() + key.size() + kKeyOverheadBytes;
        if (mBytes + bytes > kCacheLimitBytes) {
            mMasks.clear();
            mBytes = 0;
        }
        mBytes += bytes;
        found = mMasks.emplace(key, std::move(mask)).first;
    }
    found->second.Stamp(image, at, colour);
}

} // namespace tk
