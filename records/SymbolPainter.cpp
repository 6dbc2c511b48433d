#include "SymbolPainter.h"
#include "records/BitmapLayout.h"
#include "toolkit/Canvas.h"
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

namespace records {

namespace {

constexpr tk::Colour kScratchPaper = tk::clWhite;
constexpr tk::Colour kScratchInk = tk::clBlack;
constexpr std::size_t kDisplayedSides = 4;

// The pixels of one mark drawn with the canvas's own line and ellipse rules on a small scratch
// canvas that covers `area`, as points of the area's coordinates.
template <class DrawMark>
std::vector<QPoint> MarkInk(QRect area, DrawMark drawMark)
{
    tk::Canvas scratch(area.width(), area.height());
    scratch.pen = tk::Pen{kScratchInk, tk::psSolid, 1};
    scratch.brush = tk::Brush{kScratchPaper, tk::BrushStyle::Clear};
    drawMark(scratch, area.topLeft());
    std::vector<QPoint> ink;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (scratch.Pixel(x, y) != kScratchPaper)
                ink.push_back(area.topLeft() + QPoint(x, y));
    return ink;
}

// A one-pixel line along a row or a column, every point but the last.
void InkStraightLine(SymbolImage& image, QPoint from, QPoint to)
{
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    for (QPoint p = from; p != to; p += step)
        image.SetInk(p.x(), p.y());
}

// Every byte with its bits in the opposite order.
constexpr std::array<std::uint8_t, 256> kReversedBytes = [] {
    std::array<std::uint8_t, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        for (int bit = 0; bit < bitmap_layout::kBitsPerByte; ++bit)
            if (byte & (1u << bit))
                table[byte] = static_cast<std::uint8_t>(table[byte] | (0x80u >> bit));
    return table;
}();

// A body row that lands on an image row, left to right (`step` 1) or right to left (-1), a byte
// at a time: pixel x of the body goes to image column first.x() + step * x.
void InkRowBytes(SymbolImage& image, QPoint first, int step, std::span<const std::uint8_t> rowBits, int bodyWidth)
{
    constexpr int kByte = bitmap_layout::kBitsPerByte;
    for (std::size_t byte = 0; byte < rowBits.size(); ++byte) {
        const int x = static_cast<int>(byte) * kByte;
        const int pixels = std::min(kByte, bodyWidth - x);
        if (pixels <= 0)
            return;
        // The byte's first pixel is its highest bit; pixels past the body's width are dropped.
        const auto bits = static_cast<std::uint8_t>(rowBits[byte] & (0xFFu << (kByte - pixels)));
        if (step > 0)
            image.InkByte(first.x() + x, first.y(), kReversedBytes[bits]);
        else
            image.InkByte(first.x() - x - (kByte - 1), first.y(), bits);
    }
}

void InkPicture(SymbolImage& image, const SymbolGeometry& geometry, std::span<const std::uint8_t> bits)
{
    const std::size_t rowBytes = bitmap_layout::RowBytes(geometry.BodyWidth());
    for (int row = 0; row < geometry.BodyHeight(); ++row) {
        const std::size_t rowStart = static_cast<std::size_t>(row) * rowBytes;
        if (rowStart >= bits.size())
            return;
        const auto rowBits = bits.subspan(rowStart, std::min(rowBytes, bits.size() - rowStart));
        // Turning and mirroring move a body row along a straight line of the image.
        const QPoint first = geometry.MapPoint(0, row);
        const QPoint step = geometry.MapPoint(1, row) - first;
        if (step.y() == 0 && std::abs(step.x()) == 1) {
            InkRowBytes(image, first, step.x(), rowBits, geometry.BodyWidth());
            continue;
        }
        // Only the set bits are visited; the byte's first pixel is its highest bit.
        for (std::size_t byte = 0; byte < rowBits.size(); ++byte) {
            for (unsigned bits = rowBits[byte]; bits != 0; bits &= bits - 1) {
                const int bit = bitmap_layout::kBitsPerByte - 1 - std::countr_zero(bits);
                const int x = static_cast<int>(byte) * bitmap_layout::kBitsPerByte + bit;
                if (x < geometry.BodyWidth())
                    image.SetInk(first.x() + x * step.x(), first.y() + x * step.y());
            }
        }
    }
}

// The outline of the displayed body box, for a unit without picture.
void InkOutline(SymbolImage& image, const SymbolGeometry& geometry)
{
    const core::Rect extent = geometry.Extent();
    const int left = kMargin, top = kMargin;
    const int right = left + extent.Width() - 1, bottom = top + extent.Height() - 1;
    for (int x = left; x <= right; ++x) {
        image.SetInk(x, top);
        image.SetInk(x, bottom);
    }
    for (int y = top; y <= bottom; ++y) {
        image.SetInk(left, y);
        image.SetInk(right, y);
    }
}

// The bubble of a pin on a displayed side, as points around the pin's base at (0, 0).
std::vector<QPoint> BubbleInk(int side)
{
    const QPoint base(0, 0);
    const QPoint far = MoveOutward(base, side, kBubbleLength);
    const QPoint first = MoveAcross(base, side, -kBubbleHalfWidth);
    const QPoint second = MoveAcross(far, side, kBubbleHalfWidth);
    const QRect box(QPoint(std::min(first.x(), second.x()), std::min(first.y(), second.y())),
                    QPoint(std::max(first.x(), second.x()) - 1, std::max(first.y(), second.y()) - 1));
    return MarkInk(box, [&](tk::Canvas& canvas, QPoint) { canvas.Ellipse(0, 0, box.width(), box.height()); });
}

// The clock wedge of a pin on a displayed side, as points around the pin's base at (0, 0).
std::vector<QPoint> ClockWedgeInk(int side)
{
    const QPoint base(0, 0);
    const std::vector<QPoint> wedge = {MoveAcross(base, side, -kWedgeHalfWidth), MoveOutward(base, side, -kWedgeDepth),
                                       MoveAcross(base, side, kWedgeHalfWidth)};
    QRect box(wedge[0], wedge[0]);
    for (const QPoint& p : wedge)
        box = box.united(QRect(p, p));
    return MarkInk(box, [&](tk::Canvas& canvas, QPoint offset) {
        std::vector<QPoint> local;
        for (const QPoint& p : wedge)
            local.push_back(p - offset);
        canvas.Polyline(local);
    });
}

// A mark's shape depends on the displayed side alone, so each is drawn once and then stamped.
using SideMarks = std::array<std::vector<QPoint>, kDisplayedSides>;

const std::vector<QPoint>& Bubble(int side)
{
    static const SideMarks marks = {BubbleInk(0), BubbleInk(1), BubbleInk(2), BubbleInk(3)};
    return marks[static_cast<std::size_t>(side)];
}

const std::vector<QPoint>& ClockWedge(int side)
{
    static const SideMarks marks = {ClockWedgeInk(0), ClockWedgeInk(1), ClockWedgeInk(2), ClockWedgeInk(3)};
    return marks[static_cast<std::size_t>(side)];
}

void InkMark(SymbolImage& image, QPoint base, const std::vector<QPoint>& mark)
{
    for (const QPoint& p : mark)
        image.SetInk(base.x() + p.x(), base.y() + p.y());
}

void InkPin(SymbolImage& image, const SymbolGeometry& geometry, const BitmapPin& pin, int pinLength)
{
    const int side = geometry.DisplayedSide(pin.Side());
    const QPoint base = geometry.PinBase(pin.Side(), pin.Position());
    const QPoint lineStart = pin.HasBubble() ? MoveOutward(base, side, kBubbleLength) : base;
    InkStraightLine(image, lineStart, MoveOutward(base, side, pinLength));
    if (pin.HasBubble())
        InkMark(image, base, Bubble(side));
    if (pin.HasClock())
        InkMark(image, base, ClockWedge(side));
}

} // namespace

std::span<const std::uint8_t> PictureOf(std::uint8_t pictureNumber, std::span<const std::uint8_t> pictureArea)
{
    if (pictureNumber == 0)
        return {};
    const std::size_t start = core::kBlockSize * (pictureNumber - 1u);
    return start < pictureArea.size() ? pictureArea.subspan(start) : std::span<const std::uint8_t>();
}

SymbolImage PaintSymbol(const SymbolGeometry& geometry, std::uint8_t pictureNumber,
                        std::span<const std::uint8_t> pictureArea, const std::vector<BitmapPin>& pins, int pinStyle)
{
    SymbolImage image(geometry.ImageWidth(), geometry.ImageHeight());
    if (pictureNumber != 0) {
        const std::span<const std::uint8_t> picture = PictureOf(pictureNumber, pictureArea);
        if (!picture.empty())
            InkPicture(image, geometry, picture.subspan(1)); // after the picture's lead byte
    } else {
        InkOutline(image, geometry);
    }
    const int pinLength = PinLength(pinStyle);
    for (const BitmapPin& pin : pins)
        if (!pin.IsHidden())
            InkPin(image, geometry, pin, pinLength);
    return image;
}

} // namespace records
