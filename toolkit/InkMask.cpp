#include "InkMask.h"
#include <QPainter>
#include <algorithm>
#include <bit>

namespace tk {

namespace {
// What all kept masks may take together: a single paint keeps what repeats within it; paints
// that repeat may keep masks in proportion to the figures they draw, so that a repaint of a
// drawing ten times larger stamps as many of its figures.
constexpr std::size_t kLeastLimitBytes = std::size_t{64} << 20;
constexpr std::size_t kMostLimitBytes = std::size_t{512} << 20;
constexpr std::size_t kLimitBytesPerFigure = 256;
constexpr std::size_t kKeyOverheadBytes = 80; // the table's slots and item, roughly
// Notes of figures drawn once (8 bytes each): a single paint keeps the least, paints that repeat
// as many as their figures need up to the most. A drawing with more distinct figures than fit
// loses some notes, and those figures wait one more paint for their masks.
constexpr std::size_t kLeastSeenSlots = std::size_t{1} << 19;
constexpr std::size_t kMostSeenSlots = std::size_t{1} << 22;
// The most uses of masks one paint records in its order (4 bytes each); a paint beyond it
// finds the rest of its masks by their keys.
constexpr std::size_t kOrderLimit = std::size_t{1} << 22;

constexpr QRgb kInk = 0xFF000000u; // black, fully covered, as the recipes draw

const QRgb* ScratchRow(const QImage& scratch, int y) { return reinterpret_cast<const QRgb*>(scratch.constScanLine(y)); }

// The bounding box of the covered pixels of `area`; none when a pixel is only partly covered.
std::optional<QRect> InkBounds(const QImage& scratch, QRect area)
{
    int left = area.right() + 1, right = area.left() - 1, top = area.bottom() + 1, bottom = area.top() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* const begin = ScratchRow(scratch, y) + area.left();
        const QRgb* const end = begin + area.width();
        const QRgb* first = std::find_if(begin, end, [](QRgb p) { return p != 0; });
        if (first == end)
            continue;
        const QRgb* last = end - 1;
        while (*last == 0)
            --last;
        if (std::any_of(first, last + 1, [](QRgb p) { return p != 0 && p != kInk; }))
            return std::nullopt;
        left = std::min(left, area.left() + int(first - begin));
        right = std::max(right, area.left() + int(last - begin));
        top = std::min(top, y);
        bottom = y;
    }
    return top > bottom ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// What a kept figure takes: its mask, if any, and its key with the table's share.
std::size_t KeptBytes(const std::string& key, const std::optional<InkMask>& mask)
{
    return (mask ? mask->Bytes() : 0) + key.size() + kKeyOverheadBytes;
}

bool TouchesBorder(QRect ink, QRect area)
{
    return ink.left() == area.left() || ink.right() == area.right() || ink.top() == area.top() ||
           ink.bottom() == area.bottom();
}
} // namespace

std::optional<InkMask> InkMask::Trace(const QImage& scratch, QRect area, QPoint anchor, InkShape shape)
{
    const std::optional<QRect> ink = InkBounds(scratch, area);
    if (!ink || (!ink->isEmpty() && TouchesBorder(*ink, area)))
        return std::nullopt;
    InkMask mask;
    if (ink->isEmpty())
        return mask;
    if (shape == InkShape::Solid)
        mask.TraceRuns(scratch, *ink, anchor);
    else
        mask.TraceBits(scratch, *ink, anchor);
    return mask;
}

void InkMask::TraceRuns(const QImage& scratch, QRect ink, QPoint anchor)
{
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        const QRgb* row = ScratchRow(scratch, y);
        int x = ink.left();
        while (x <= ink.right()) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x <= ink.right() && row[x] != 0)
                ++x;
            mRuns.push_back(Run{static_cast<std::int16_t>(y - anchor.y()), static_cast<std::int16_t>(start - anchor.x()),
                                static_cast<std::int16_t>(x - start)});
        }
    }
    mRuns.shrink_to_fit();
}

void InkMask::TraceBits(const QImage& scratch, QRect ink, QPoint anchor)
{
    mBitsOrigin = ink.topLeft() - anchor;
    mWordsPerRow = (ink.width() + kWordBits - 1) / kWordBits;
    mBits.assign(static_cast<std::size_t>(mWordsPerRow) * static_cast<std::size_t>(ink.height()), 0);
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        const QRgb* row = ScratchRow(scratch, y);
        Word* words = mBits.data() + static_cast<std::size_t>(y - ink.top()) * static_cast<std::size_t>(mWordsPerRow);
        for (int x = 0; x < ink.width(); ++x)
            if (row[ink.left() + x] != 0)
                words[x / kWordBits] |= Word{1} << (x % kWordBits);
    }
}

void InkMask::Stamp(QImage& image, QPoint at, QRgb colour) const
{
    if (mBits.empty())
        StampRuns(image, at, colour);
    else
        StampBits(image, at, colour);
}

void InkMask::StampRuns(QImage& image, QPoint at, QRgb colour) const
{
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int width = image.width(), height = image.height();
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < mRuns.size(); ++i) {
        const Run& run = mRuns[i];
        const int y = at.y() + run.y;
        // Every run lies on a row of its own, far from the last in the canvas: asking for a later
        // run's row early lets the writes meet rows already on their way.
        if (i + kAhead < mRuns.size()) {
            const Run& later = mRuns[i + kAhead];
            const int laterY = at.y() + later.y;
            if (laterY >= 0 && laterY < height)
                __builtin_prefetch(bits + laterY * stride + std::max(0, at.x() + later.x) * qsizetype(sizeof(QRgb)), 1);
        }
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

void InkMask::StampBits(QImage& image, QPoint at, QRgb colour) const
{
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int width = image.width(), height = image.height();
    const QPoint origin = at + mBitsOrigin;
    const int rows = static_cast<int>(mBits.size()) / mWordsPerRow;
    const int firstRow = std::max(0, -origin.y()), endRow = std::min(rows, height - origin.y());
    for (int r = firstRow; r < endRow; ++r) {
        auto* line = reinterpret_cast<QRgb*>(bits + (origin.y() + r) * stride);
        const Word* words = mBits.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(mWordsPerRow);
        for (int w = 0; w < mWordsPerRow; ++w) {
            const int left = origin.x() + w * kWordBits;
            Word word = words[w];
            // Only the bits of columns 0..width-1 of the image.
            if (left < 0)
                word = -left >= kWordBits ? 0 : word >> -left << -left;
            if (left + kWordBits > width)
                word = width - left <= 0 ? 0 : word & ((Word{1} << (width - left)) - 1);
            while (word) {
                line[left + std::countr_zero(word)] = colour;
                word &= word - 1;
            }
        }
    }
}

InkMaskCache::InkMaskCache() : mLimitBytes(kLeastLimitBytes), mSeen(kLeastSeenSlots) {}
InkMaskCache::~InkMaskCache() = default;

InkMaskCache& InkMaskCache::Instance()
{
    static InkMaskCache cache;
    return cache;
}

void InkMaskCache::Forget()
{
    const std::lock_guard lock(mMutex);
    mMasks.Clear();
    ForgetOrders();
    mBytes = 0;
    mLimitBytes = kLeastLimitBytes;
    mSeen.Reset();
    mFiguresInPaint = 0;
    mFullInPaint = std::numeric_limits<std::uint32_t>::max();
}

void InkMaskCache::BeginPaint()
{
    const std::lock_guard lock(mMutex);
    ++mPaint;
    // The paint before tells how many figures the drawing has.
    mLimitBytes = std::clamp(mFiguresInPaint * kLimitBytesPerFigure, kLeastLimitBytes, kMostLimitBytes);
    mSeen.AllowGrowthTo(kMostSeenSlots);
    mFiguresInPaint = 0;
    mLastOrder.swap(mOrder);
    mOrder.clear();
    mNextInLastOrder = 0;
    // After a larger drawing, the masks it alone used go.
    if (mBytes > mLimitBytes)
        MakeRoom(0);
}

std::uint32_t InkMaskCache::FindEntry(const std::string& key, std::size_t hash)
{
    if (mNextInLastOrder < mLastOrder.size() && mMasks.IsAt(mLastOrder[mNextInLastOrder], key, hash))
        return mLastOrder[mNextInLastOrder++];
    const std::uint32_t index = mMasks.IndexOf(key, hash);
    // A figure out of the last paint's order: go on from where the last paint used it.
    if (index != KeyedTable<Entry>::kNoItem && mMasks.At(index).lastPaint + 1 == mPaint)
        mNextInLastOrder = mMasks.At(index).order + std::size_t{1};
    return index;
}

void InkMaskCache::NoteUse(std::uint32_t index, Entry& entry)
{
    entry.lastPaint = mPaint;
    // Only paints marked by BeginPaint repeat; a render that paints once keeps no order.
    if (mPaint > 0 && mOrder.size() < kOrderLimit) {
        entry.order = static_cast<std::uint32_t>(mOrder.size());
        mOrder.push_back(index);
    }
}

void InkMaskCache::ForgetOrders()
{
    mLastOrder.clear();
    mOrder.clear();
    mNextInLastOrder = 0;
}

bool InkMaskCache::MakeRoom(std::size_t bytes)
{
    if (mBytes + bytes <= mLimitBytes)
        return true;
    ForgetOrders();
    mMasks.EraseIf([this](const std::string& key, const Entry& entry) {
        if (entry.lastPaint + 1 >= mPaint)
            return false;
        mBytes -= KeptBytes(key, entry.mask);
        return true;
    });
    return mBytes + bytes <= mLimitBytes;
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

bool InkMaskCache::Stamp(const std::string& key, const std::function<Recipe()>& recipe, QImage& image, QPoint at,
                         QRgb colour)
{
    const std::lock_guard lock(mMutex);
    ++mFiguresInPaint;
    const std::size_t hash = std::hash<std::string>{}(key);
    std::uint32_t index = FindEntry(key, hash);
    if (index == KeyedTable<Entry>::kNoItem) {
        if (!mSeen.SeenBefore(hash) || mFullInPaint == mPaint)
            return false;
        const Recipe made = recipe();
        QPainter& painter = ClearScratch(made.size);
        made.draw(painter);
        std::optional<InkMask> mask = InkMask::Trace(mScratch, QRect(QPoint(0, 0), made.size), made.anchor, made.shape);
        const std::size_t bytes = KeptBytes(key, mask);
        if (!MakeRoom(bytes)) {
            mFullInPaint = mPaint; // no more masks are made before the next paint
            return false;
        }
        mBytes += bytes;
        mMasks.Insert(key, hash, Entry{std::move(mask), mPaint});
        index = static_cast<std::uint32_t>(mMasks.Size() - 1);
    }
    Entry& found = mMasks.At(index);
    NoteUse(index, found);
    if (!found.mask)
        return false;
    found.mask->Stamp(image, at, colour);
    return true;
}

} // namespace tk
