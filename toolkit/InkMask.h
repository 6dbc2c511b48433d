#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class QPainter;

namespace tk {

// The pixels Qt covered when it drew one figure, kept as runs along rows around an anchor, so
// that the figure can be put down again anywhere by writing the rows directly.
class InkMask {
public:
    // The pixels of `scratch` inside `area` that are not transparent, relative to the scratch
    // pixel `anchor`.
    InkMask(const QImage& scratch, QRect area, QPoint anchor);

    // Writes `colour` on every pixel of the mask with its anchor at `at`, clipped to `image`
    // (a 32-bit picture).
    void Stamp(QImage& image, QPoint at, QRgb colour) const;
    std::size_t Bytes() const { return mRuns.size() * sizeof(Run); }

private:
    struct Run {
        std::int16_t y;
        std::int16_t x;
        std::int16_t length;
    };
    std::vector<Run> mRuns;
};

// The masks of figures drawn before, shared by every canvas of the program so that a repaint
// writes rows instead of asking Qt again; emptied whenever it would outgrow its memory limit.
class InkMaskCache {
public:
    static InkMaskCache& Instance();

    // How a mask not kept yet is made: `draw` paints on a clear scratch picture of `size`
    // (aliased, as the canvas draws) around the scratch pixel `anchor`.
    struct Recipe {
        QSize size;
        QPoint anchor;
        std::function<void(QPainter&)> draw;
    };

    // Stamps the mask under `key` on `image` at `at`, made from `recipe()` when not kept yet.
    void Stamp(const std::string& key, const std::function<Recipe()>& recipe, QImage& image, QPoint at, QRgb colour);

private:
    InkMaskCache();
    ~InkMaskCache();
    // The scratch painter, on a picture of at least `size` whose top-left `size` is clear.
    QPainter& ClearScratch(QSize size);

    std::mutex mMutex;
    QImage mScratch;
    std::unique_ptr<QPainter> mScratchPainter; // after mScratch: it ends before the picture goes
    std::unordered_map<std::string, InkMask> mMasks;
    std::size_t mBytes = 0;
};

} // namespace tk
