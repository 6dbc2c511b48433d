/*
 * Places a turned and mirrored symbol on the page and maps body coordinates to pixels of its
 * image, which has a margin on each side. The constructor fixes image size and origin from body
 * size, orientation and anchor; the other methods only read them. For a pin, PinBase gives the
 * starting pixel in the image and DisplayedSide the side it ends up on, which MoveOutward and
 * MoveAcross need to step in the right direction.
 */
#include "SymbolGeometry.h"
#include "records/BitmapLayout.h"
#include "records/BitmapPin.h"

namespace records {

namespace {
constexpr int kLongPin = 31;    // PinStyle 0 and 4, and the styles from 5 on
constexpr int kShortPin = 11;   // PinStyle 1 to 3
constexpr int kHalfTurn = 2;
constexpr int kQuarterTurns = 4;

bool IsAcrossTheBody(int angle) { return angle % 2 == 1; }
bool IsHorizontalSide(int side) { return side == sideBottom || side == sideTop; }
} // namespace

Orientation EffectiveOrientation(std::uint8_t orientationByte)
{
    Orientation result;
    result.angle = orientationByte & bitmap_layout::kAngleMask;
    result.hFlip = (orientationByte & bitmap_layout::kHFlipBit) != 0;
    // A half turn followed by a horizontal flip sends (x, y) to (x, lastY - y), which is a plain
    // vertical flip, so it is stored as one.
    if (result.angle == kHalfTurn && result.hFlip)
        result = Orientation{0, false, true};
    return result;
}

int PinLength(int pinStyle)
{
    switch (pinStyle) {
    case 1:
    case 2:
    case 3:
        return kShortPin;
    default:
        return kLongPin;
    }
}

SymbolGeometry::SymbolGeometry(int bodyWidth, int bodyHeight, Orientation orientation, int anchorX, int anchorY)
    : mBodyWidth(bodyWidth), mBodyHeight(bodyHeight), mOrientation(orientation)
{
    const bool turned = IsAcrossTheBody(orientation.angle);
    // Both sizes must be set before MapPoint runs, as it mirrors against them. A 40 by 20 body at
    // angle 1 gives an image 20 wide and 40 high, plus margins.
    mImageWidth = (turned ? bodyHeight : bodyWidth) + 2 * kMargin;
    mImageHeight = (turned ? bodyWidth : bodyHeight) + 2 * kMargin;
    // The anchor is the page position of body pixel (0, 0), wherever turning puts that pixel.
    mOrigin = QPoint(anchorX, anchorY) - MapPoint(0, 0);
}

core::Rect SymbolGeometry::Extent() const
{
    return core::Rect{mOrigin.x() + kMargin, mOrigin.y() + kMargin, mOrigin.x() + mImageWidth - kMargin,
                      mOrigin.y() + mImageHeight - kMargin};
}

QPoint SymbolGeometry::MapPoint(int x, int y) const
{
    x += kMargin;
    y += kMargin;
    const int lastX = mImageWidth - 1, lastY = mImageHeight - 1;
    QPoint p(x, y);
    switch (mOrientation.angle) {
    case 1: p = QPoint(y, lastY - x); break;
    case 2: p = QPoint(lastX - x, lastY - y); break;
    case 3: p = QPoint(lastX - y, x); break;
    default: break;
    }
    // Flips follow the turn, so they act on the image axes; DisplayedSide uses the same order and
    // must change with this.
    if (mOrientation.hFlip)
        p.setX(lastX - p.x());
    if (mOrientation.vFlip)
        p.setY(lastY - p.y());
    return p;
}

int SymbolGeometry::DisplayedSide(int side) const
{
    // Side 3 at angle 1 becomes 0, and a flip along its axis swaps that with the opposite side, 2.
    int s = (side + mOrientation.angle) % kQuarterTurns;
    const bool mirrored = IsHorizontalSide(s) ? mOrientation.vFlip : mOrientation.hFlip;
    if (mirrored)
        s ^= kHalfTurn;
    return s;
}

QPoint SymbolGeometry::PinBase(int side, int position) const
{
    const int along = bitmap_layout::kGridPixels * position;
    switch (side) {
    case sideLeft: return MapPoint(0, along);
    case sideBottom: return MapPoint(along, mBodyHeight - 1);
    case sideRight: return MapPoint(mBodyWidth - 1, along);
    default: return MapPoint(along, 0);
    }
}

QPoint MoveOutward(QPoint point, int displayedSide, int d)
{
    switch (displayedSide) {
    case sideLeft: return point - QPoint(d, 0);
    case sideBottom: return point + QPoint(0, d);
    case sideRight: return point + QPoint(d, 0);
    default: return point - QPoint(0, d);
    }
}

QPoint MoveAcross(QPoint point, int displayedSide, int d)
{
    return IsHorizontalSide(displayedSide) ? point + QPoint(d, 0) : point + QPoint(0, d);
}

} // namespace records
