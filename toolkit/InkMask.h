#pragma once
#include "KeyedTable.h"
#include "SeenFigures.h"
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class QPainter;

namespace tk {

// How a mask keeps its pixels: solid figures (wide lines) as runs along rows, fine ones (text,
// whose rows break into many short runs) as one bit per pixel of their ink's bounding box.
enum class InkShape { Solid, Fine };

// The pixels Qt covered when it drew one figure, kept around an anchor, so that the figure can
// be put down again anywhere by writing the rows directly.
class InkMask {
public:
    // The pixels of `scratch` inside `area` that are not transparent, relative to the scratch
    // pixel `anchor`; none when a pixel is only partly covered or the ink reaches the area's
    // border (the figure may go on beyond it), so that such a figure is always drawn by Qt.
    static std::optional<InkMask> Trace(const QImage& scratch, QRect area, QPoint anchor, InkShape shape);

    // Writes `colour` on every pixel of the mask with its anchor at `at`, clipped to `image`
    // (a 32-bit picture).
    void Stamp(QImage& image, QPoint at, QRgb colour) const;
    std::size_t Bytes() const { return mRuns.size() * sizeof(Run) + mBits.size() * sizeof(Word); }

private:
    using Word = std::uint64_t;
    static constexpr int kWordBits = 64;
    struct Run {
        std::int16_t y;
        std::int16_t x;
        std::int16_t length;
    };
    InkMask() = default;
    void TraceRuns(const QImage& scratch, QRect ink, QPoint anchor);
    void TraceBits(const QImage& scratch, QRect ink, QPoint anchor);
    void StampRuns(QImage& image, QPoint at, QRgb colour) const;
    void StampBits(QImage& image, QPoint at, QRgb colour) const;

    std::vector<Run> mRuns;
    // Fine masks: rows of mWordsPerRow words from mBitsOrigin (relative to the anchor), pixel x
    // of a row in bit x % 64 of word x / 64.
    QPoint mBitsOrigin;
    int mWordsPerRow = 0;
    std::vector<Word> mBits;
};

// The masks of figures drawn before, shared by every canvas of the program so that a repaint
// writes rows instead of asking Qt again. A mask is made the second time its figure is drawn, so
// a single paint keeps only what repeats within it. Within its memory limit it keeps what recent
// paints used; a figure beyond the limit is drawn by Qt.
class InkMaskCache {
public:
    static InkMaskCache& Instance();

    // How a mask not kept yet is made: `draw` paints on a clear scratch picture of `size`
    // (aliased, as the canvas draws) around the scratch pixel `anchor`.
    struct Recipe {
        QSize size;
        QPoint anchor;
        InkShape shape;
        std::function<void(QPainter&)> draw;
    };

    // Drops every mask and every figure seen, as in a program that has painted nothing yet.
    void Forget();

    // Marks the start of a paint of a whole drawing: masks no figure used during the last two
    // paints may make room for new ones, and the number of figures the paint before drew sets
    // how much the masks may take; such masks beyond it go at once.
    void BeginPaint();
    // What the kept masks take, with their keys.
    std::size_t Bytes() const { return mBytes; }

    // Stamps the mask under `key` on `image` at `at`, made from `recipe()` when not kept yet.
    // False when no mask is stamped: the caller draws the figure itself.
    bool Stamp(const std::string& key, const std::function<Recipe()>& recipe, QImage& image, QPoint at, QRgb colour);

private:
    struct Entry {
        std::optional<InkMask> mask; // none: the figure cannot be kept as a mask
        std::uint32_t lastPaint;
        std::uint32_t order = 0; // where the entry was last used in its paint's order of stamps
    };

    InkMaskCache();
    ~InkMaskCache();
    // The number of the entry under `key`, KeyedTable::kNoItem when there is none. A repaint of
    // a drawing asks for the same masks in the same order: the entry the last paint used at this
    // point of its order is checked first, and the slots are walked only when it is another.
    std::uint32_t FindEntry(const std::string& key, std::size_t hash);
    // Notes that `entry`, number `index`, is used at this point of the paint.
    void NoteUse(std::uint32_t index, Entry& entry);
    // Forgets the orders of use: the entries' numbers have changed.
    void ForgetOrders();
    // Makes room for `bytes` by dropping masks the last two paints did not use; false when that
    // does not free enough, and then no mask is made again until the next paint.
    bool MakeRoom(std::size_t bytes);
    // The scratch painter, on a picture of at least `size` whose top-left `size` is clear.
    QPainter& ClearScratch(QSize size);

    std::mutex mMutex;
    QImage mScratch;
    std::unique_ptr<QPainter> mScratchPainter; // after mScratch: it ends before the picture goes
    KeyedTable<Entry> mMasks;
    std::size_t mBytes = 0;
    std::size_t mLimitBytes;          // what the masks may take, set by the paint before
    std::size_t mFiguresInPaint = 0;  // the figures asked for since the paint began
    std::uint32_t mPaint = 0;
    std::uint32_t mFullInPaint = std::numeric_limits<std::uint32_t>::max();
    SeenFigures mSeen; // figures drawn once, which get a mask when drawn again
    // The entries in the order the last paint and this one used them, and the point of the last
    // paint's order that this paint has reached.
    std::vector<std::uint32_t> mLastOrder, mOrder;
    std::size_t mNextInLastOrder = 0;
};

} // namespace tk
