#pragma once
#include "core/NorvexObject.h"
#include <QPoint>
#include <cstdint>

namespace records {

// Empty border on every side of the body inside a symbol image.
constexpr int kMargin = 40;
// Pin marks: a bubble 8 pixels along the pin and 4 to each side across it; a clock wedge
// 4 pixels deep into the body and 2 to each side across the pin.
constexpr int kBubbleLength = 8;
constexpr int kBubbleHalfWidth = 4;
constexpr int kWedgeDepth = 4;
constexpr int kWedgeHalfWidth = 2;

// How a record shows its body: angle code 0-3 (quarter turns anticlockwise) and mirrors.
struct Orientation {
    int angle = 0;
    bool hFlip = false;
    bool vFlip = false;
    bool operator==(const Orientation&) const = default;
};

// The orientation a record's Orientation byte stands for: a half turn with the left-right
// mirror is read as the up-down mirror alone.
Orientation EffectiveOrientation(std::uint8_t orientationByte);

// Pixel length of the pin lines for a PinStyle code.
int PinLength(int pinStyle);

// The placement of a symbol body of W x H pixels: body, image and page coordinates.
class SymbolGeometry {
public:
    SymbolGeometry(int bodyWidth, int bodyHeight, Orientation orientation, int anchorX, int anchorY);

    int BodyWidth() const { return mBodyWidth; }
    int BodyHeight() const { return mBodyHeight; }
    const Orientation& Turn() const { return mOrientation; }
    int ImageWidth() const { return mImageWidth; }
    int ImageHeight() const { return mImageHeight; }
    // Page position of the image's top-left pixel.
    QPoint Origin() const { return mOrigin; }
    // The body's rectangle on the page; right and bottom one past the last body pixel.
    core::Rect Extent() const;

    // Body point to image point.
    QPoint MapPoint(int x, int y) const;
    // The side on which a pin of the given record side shows after turning and mirroring.
    int DisplayedSide(int side) const;
    // Image point where a pin at `position` (grid units) on `side` meets the body outline.
    QPoint PinBase(int side, int position) const;

private:
    int mBodyWidth, mBodyHeight;
    Orientation mOrientation;
    int mImageWidth, mImageHeight;
    QPoint mOrigin;
};

// Moves an image point d pixels away from the body along a displayed side (negative: into it).
QPoint MoveOutward(QPoint point, int displayedSide, int d);
// Moves an image point d pixels across a pin of the displayed side (down or right).
QPoint MoveAcross(QPoint point, int displayedSide, int d);

} // namespace records
