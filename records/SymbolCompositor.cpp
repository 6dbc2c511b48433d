#include "SymbolCompositor.h"
#include "PinText.h"
#include "toolkit/Canvas.h"
#include <bit>
#include <span>

namespace records {

namespace {

constexpr QRgb kOpaque = 0xFF000000u;
constexpr QRgb kColourBits = 0x00FFFFFFu;

bool IsSameColour(QRgb a, QRgb b) { return ((a ^ b) & kColourBits) == 0; }

// The bits of word `word` that stand for image columns left..right-1.
SymbolImage::Word ColumnMask(int word, int left, int right)
{
    constexpr int bits = SymbolImage::kWordBits;
    const int from = std::max(left - word * bits, 0);
    const int to = std::min(right - word * bits, bits);
    if (from >= to)
        return 0;
    const SymbolImage::Word upTo = to == bits ? ~SymbolImage::Word{0} : (SymbolImage::Word{1} << to) - 1;
    return upTo & ~((SymbolImage::Word{1} << from) - 1);
}

// The bits of `row` from bit `start` on, as one word; bits beyond either end of the row are
// clear. `start` may be negative.
SymbolImage::Word BitsFrom(std::span<const SymbolImage::Word> row, int start)
{
    constexpr int bits = SymbolImage::kWordBits;
    const int word = (start >= 0 ? start : start - (bits - 1)) / bits; // rounded down
    const int shift = start - word * bits;
    const auto at = [row](int index) {
        return index >= 0 && index < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(index)] : SymbolImage::Word{0};
    };
    const SymbolImage::Word low = at(word) >> shift;
    return shift == 0 ? low : low | at(word + 1) << (bits - shift);
}

// Stamps last to first, so that the last stamp with a non-white pixel decides that pixel;
// `covered` records the decided pixels. A stamp pixel of the paper colour would be
// transparent in the copy and leaves the canvas as it was. A stamp's non-white pixels are
// taken a word of the image at a time, and only those not covered yet are visited.
void DrawStamps(tk::Canvas& target, QPoint origin, QRect visible, const std::vector<TextStamp>& stamps, SymbolImage& covered)
{
    constexpr int bits = SymbolImage::kWordBits;
    const QRgb paper = tk::ToQRgb(kBitmapPaper);
    QRgb* const rows = target.ScanLine(0);
    const qsizetype stride = target.RowStride();
    for (auto stamp = stamps.rbegin(); stamp != stamps.rend(); ++stamp) {
        const TextPicture& picture = *stamp->picture;
        const QRect area = QRect(stamp->at, picture.image.size()).intersected(visible); // in image pixels
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const int row = y - stamp->at.y();
            const auto* line = reinterpret_cast<const QRgb*>(picture.image.constScanLine(row));
            QRgb* canvasLine = rows + (origin.y() + y) * stride + origin.x();
            const auto opaque = picture.opaque.Row(row);
            const auto coveredRow = covered.Row(y);
            for (int w = area.left() / bits; w <= area.right() / bits; ++w) {
                SymbolImage::Word& decided = coveredRow[static_cast<std::size_t>(w)];
                SymbolImage::Word fresh = BitsFrom(opaque, w * bits - stamp->at.x()) &
                                          ColumnMask(w, area.left(), area.right() + 1) & ~decided;
                decided |= fresh;
                for (; fresh != 0; fresh &= fresh - 1) {
                    const int x = w * bits + std::countr_zero(fresh);
                    const QRgb pixel = line[x - stamp->at.x()];
                    if (!IsSameColour(pixel, paper))
                        canvasLine[x] = pixel | kOpaque;
                }
            }
        }
    }
}

void DrawInk(tk::Canvas& target, QPoint origin, QRect visible, const SymbolImage& image, const SymbolImage* covered)
{
    const QRgb ink = tk::ToQRgb(kBitmapInk) | kOpaque;
    const int firstWord = visible.left() / SymbolImage::kWordBits;
    const int lastWord = visible.right() / SymbolImage::kWordBits;
    QRgb* const rows = target.ScanLine(0);
    const qsizetype stride = target.RowStride();
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const auto row = image.Row(y);
        QRgb* line = rows + (origin.y() + y) * stride + origin.x();
        for (int w = firstWord; w <= lastWord; ++w) {
            SymbolImage::Word bits = row[static_cast<std::size_t>(w)] & ColumnMask(w, visible.left(), visible.right() + 1);
            if (covered)
                bits &= ~covered->Row(y)[static_cast<std::size_t>(w)];
            while (bits) {
                line[w * SymbolImage::kWordBits + std::countr_zero(bits)] = ink;
                bits &= bits - 1;
            }
        }
    }
}

void ComposePixels(tk::Canvas& canvas, QPoint origin, const SymbolImage& image, const std::vector<TextStamp>& stamps)
{
    const QRect canvasRect(0, 0, canvas.Width(), canvas.Height());
    const QRect visible = QRect(origin, QSize(image.Width(), image.Height())).intersected(canvasRect).translated(-origin);
    if (visible.isEmpty())
        return;
    if (stamps.empty()) {
        DrawInk(canvas, origin, visible, image, nullptr);
        return;
    }
    SymbolImage covered(image.Width(), image.Height());
    DrawStamps(canvas, origin, visible, stamps, covered);
    DrawInk(canvas, origin, visible, image, &covered);
}

// The stamps leave the painter's font and brush as the pixel composition leaves them.
void DrawElements(tk::Painter& painter, QPoint origin, const SymbolImage& image, const std::vector<TextStamp>& stamps)
{
    painter.DrawImage(origin, image.ToInkMask());
    const tk::Font font = painter.font;
    const tk::Brush brush = painter.brush;
    painter.brush.style = tk::BrushStyle::Clear;
    for (const TextStamp& stamp : stamps) {
        painter.font = stamp.font;
        const QPoint at = origin + stamp.at;
        if (stamp.turned)
            painter.TurnedTextOut(at.x(), at.y(), stamp.text);
        else
            painter.TextOut(at.x(), at.y(), stamp.text);
    }
    painter.font = font;
    painter.brush = brush;
}

} // namespace

void DrawSymbol(tk::Painter& painter, QPoint origin, const SymbolImage& image, const std::vector<TextStamp>& stamps)
{
    if (tk::Canvas* raster = painter.Raster())
        ComposePixels(*raster, origin, image, stamps);
    else
        DrawElements(painter, origin, image, stamps);
}

} // namespace records
