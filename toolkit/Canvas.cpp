/*
 * Draws lines, shapes, text and pictures into an in-memory 32-bit image. One-pixel lines, fills
 * and ellipses are written straight into the pixel rows. Wide lines and level text are stamped
 * from a shared cache of ink masks, and Qt draws them when no stamp can be made. Qt drawing goes
 * through one painter that is opened on first need and stays open between calls, so whatever hands
 * out, replaces or moves the picture must end that painter first. Pen, brush and font are read at
 * the moment of each call.
 */
#include "Canvas.h"
#include "InkMask.h"
#include "PageImage.h"
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

namespace tk {

namespace {

constexpr QImage::Format kFormat = QImage::Format_RGB32;
constexpr qreal kQuarterTurnDegrees = 90;

// Whether the pixel at `phase` along a styled line is drawn.
bool PatternOn(std::span<const int> pattern, int phase)
{
    // An empty pattern is a solid line. Otherwise even-numbered runs are drawn and odd ones are
    // gaps. With runs {3, 1} the period is 4: phase 5 falls at 1, inside the first run, and is
    // drawn; phase 7 falls at 3, in the gap. The runs must add up to more than zero, since their
    // sum is the divisor.
    if (pattern.empty())
        return true;
    int period = 0;
    for (int run : pattern)
        period += run;
    int at = phase % period;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i])
            return i % 2 == 0;
        at -= pattern[i];
    }
    return true;
}

bool PenDraws(const Pen& pen) { return pen.style != psClear; }

// Wide lines come in few shapes along a drawing's wires and repeat on every repaint: Qt draws
// each shape once and the canvas stamps it from the ink mask cache after. Longer ones are drawn
// by Qt every time.
constexpr int kLongestStampedLine = 1024;

// Used both for the black mask and for direct drawing, so a stamped line and one drawn by Qt get
// the same caps and joins.
QPen WidePen(QColor colour, int width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Appends the bytes of `value` to `key`.
template <class T>
void AppendKey(std::string& key, const T& value)
{
    // Copies the raw memory of the value, so it suits plain numbers and flags, not types that hold
    // pointers or padding.
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

QImage MakeWhiteImage(int width, int height)
{
    QImage image = MakePageImage(width, height, kFormat);
    image.fill(qRgb(255, 255, 255));
    return image;
}

// Whether pixel (x, y) lies inside the ellipse inscribed in [l, r) x [t, b), shrunk by `inset`.
bool InsideEllipse(int x, int y, int l, int t, int r, int b, double inset)
{
    const double rx = (r - l) / 2.0 - inset;
    const double ry = (b - t) / 2.0 - inset;
    // An inset that uses up a radius leaves no inside at all, so a thick pen covers the whole
    // ellipse. The test also keeps the divisions below away from zero.
    if (rx <= 0 || ry <= 0)
        return false;
    // Pixels are judged by their centres, hence the 0.5. In a 4 by 4 box at the origin, pixel (0,
    // 0) gives 0.5625 + 0.5625 = 1.125 and is outside, while (1, 0) gives 0.0625 + 0.5625 = 0.625
    // and is inside.
    const double dx = (x + 0.5 - (l + r) / 2.0) / rx;
    const double dy = (y + 0.5 - (t + b) / 2.0) / ry;
    return dx * dx + dy * dy <= 1.0;
}

} // namespace

Canvas::Canvas() = default;

Canvas::Canvas(int width, int height) : mImage(MakeWhiteImage(width, height)) {}

// Image() ends the painter of the source before its picture is copied. The resolved fonts are not
// copied; the new canvas builds its own when it needs them.
Canvas::Canvas(const Canvas& other) : Painter(other), mImage(other.Image()) {}

Canvas::Canvas(Canvas&& other) noexcept : Painter(other)
{
    // The painter holds the address of the other canvas's picture, so it has to end before the
    // pixels move away and cannot be taken over.
    other.EndPainting();
    mImage = std::move(other.mImage);
}

Canvas& Canvas::operator=(const Canvas& other)
{
    if (this != &other) {
        EndPainting();
        Painter::operator=(other);
        mImage = other.Image();
    }
    return *this;
}

Canvas& Canvas::operator=(Canvas&& other) noexcept
{
    if (this != &other) {
        // Both painters end first: one would go on painting on a picture that is being replaced,
        // the other on one that is being emptied.
        EndPainting();
        other.EndPainting();
        Painter::operator=(other);
        mImage = std::move(other.mImage);
    }
    return *this;
}

Canvas::~Canvas() = default;

const QImage& Canvas::Image() const
{
    EndPainting();
    return mImage;
}

QImage& Canvas::Image()
{
    EndPainting();
    return mImage;
}

QRgb* Canvas::ScanLine(int y) { return reinterpret_cast<QRgb*>(mImage.scanLine(y)); }

QPainter& Canvas::SharedPainter()
{
    // Callers set their own pen and font each time, because the painter keeps what the previous
    // call left. With antialiasing off, edges are not blended with the background.
    if (!mPainter) {
        mPainter = std::make_unique<QPainter>(&mImage);
        mPainter->setRenderHint(QPainter::Antialiasing, false);
        mPainter->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return *mPainter;
}

// Can be const because the painter is mutable; without an open painter it does nothing.
void Canvas::EndPainting() const { mPainter.reset(); }

void Canvas::SetSize(int width, int height)
{
    if (width == Width() && height == Height())
        return;
    // The painter refers to the picture replaced below. When the canvas shrinks, drawing the old
    // picture at (0, 0) simply cuts off what no longer fits.
    EndPainting();
    QImage resized = MakeWhiteImage(width, height);
    if (!mImage.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, mImage);
    }
    mImage = std::move(resized);
}

// The caller owns the pattern phase, so dashes can run on from one segment to the next. Wide lines
// leave it unchanged.
void Canvas::DrawSegment(QPoint from, QPoint to, int& patternPhase)
{
    if (!PenDraws(pen))
        return;
    if (pen.width > 1) {
        DrawWideSegment(from, to);
        return;
    }
    // One-pixel pen: Bresenham, every point but the last, written through the raw rows (one
    // detach per segment, not one per pixel).
    const auto pattern = DashRuns(pen.style);
    const QRgb colour = ToQRgb(pen.colour);
    uchar* const bits = mImage.bits();
    const qsizetype stride = mImage.bytesPerLine();
    const int width = mImage.width(), height = mImage.height();
    int x = from.x(), y = from.y();
    const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
    // Going from (0, 0) to (3, 1), dx is 3, dy is -1 and the error starts at 2. The loop draws (0,
    // 0), (1, 0) and (2, 1), then stops on reaching (3, 1) without drawing it.
    int error = dx + dy;
    while (x != to.x() || y != to.y()) {
        // The phase is advanced before the bounds are tested, so pixels off the canvas count too
        // and the dashes do not shift when a line is partly outside.
        if (PatternOn(pattern, patternPhase++) && x >= 0 && y >= 0 && x < width && y < height)
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = colour;
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void Canvas::DrawWideSegment(QPoint from, QPoint to)
{
    // Wide pens are always solid and cover `width` pixels across the line, with round ends.
    const QPoint delta = to - from;
    const int width = pen.width;
    if (std::abs(delta.x()) > kLongestStampedLine || std::abs(delta.y()) > kLongestStampedLine) {
        DrawQtLine(from, to);
        return;
    }
    // The leading letter keeps line keys apart from text keys, which begin with 'T'. The colour is
    // left out because it is passed to Stamp separately, so one mask serves every colour.
    std::string key(1, 'L');
    AppendKey(key, delta.x());
    AppendKey(key, delta.y());
    AppendKey(key, width);
    const auto recipe = [&] {
        const int margin = width + 2;
        // The start is shifted so that a line going left or up stays within the mask. For delta
        // (-5, 3) and width 3 the margin is 5, the start (10, 5), the end (5, 8) and the size 16
        // by 14.
        const QPoint start(margin + std::max(0, -delta.x()), margin + std::max(0, -delta.y()));
        const QSize size(std::abs(delta.x()) + 2 * margin + 1, std::abs(delta.y()) + 2 * margin + 1);
        return InkMaskCache::Recipe{size, start, InkShape::Solid, [start, delta, width](QPainter& painter) {
                                        painter.setPen(WidePen(Qt::black, width));
                                        painter.drawLine(start, start + delta);
                                    }};
    };
    if (!InkMaskCache::Instance().Stamp(key, recipe, mImage, from, ToQRgb(pen.colour)))
        DrawQtLine(from, to);
}

void Canvas::DrawQtLine(QPoint from, QPoint to)
{
    QPainter& painter = SharedPainter();
    painter.setPen(WidePen(QColor(ToQRgb(pen.colour)), pen.width));
    painter.drawLine(from, to);
}

void Canvas::LineTo(int x, int y)
{
    // Each call starts the dash pattern afresh, whereas Polyline carries one phase through all its
    // segments. The pen position moves even when the pen draws nothing.
    int phase = 0;
    DrawSegment(mPenPos, QPoint(x, y), phase);
    mPenPos = QPoint(x, y);
}

void Canvas::Polyline(const std::vector<QPoint>& points)
{
    int phase = 0;
    // Fewer than two points draw nothing. The point omitted at the end of one segment is the first
    // point of the next, so with a one-pixel pen only the very last point stays undrawn.
    for (std::size_t i = 1; i < points.size(); ++i)
        DrawSegment(points[i - 1], points[i], phase);
}

void Canvas::FillRect(int left, int top, int right, int bottom)
{
    // Corners may come in any order. The 1 is subtracted because a QRect made from two points
    // includes both: left 5 and right 2 fill columns 2 to 4. The brush style is not looked at
    // here, so callers test it themselves.
    const QRect area = QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                             QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1))
                           .intersected(mImage.rect());
    if (area.isEmpty())
        return;
    const QRgb colour = ToQRgb(brush.colour);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(mImage.scanLine(y));
        std::fill(line + area.left(), line + area.right() + 1, colour);
    }
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    const int l = std::min(left, right), r = std::max(left, right);
    const int t = std::min(top, bottom), b = std::max(top, bottom);
    if (r <= l || b <= t)
        return;
    if (brush.style == BrushStyle::Solid)
        FillRect(l, t, r, b);
    if (!PenDraws(pen))
        return;
    const Pen outline{pen.colour, pen.width > 1 ? psSolid : pen.style, pen.width};
    // DrawSegment reads the pen from the member, so the outline pen is put there for the time
    // being and the caller's pen is restored at the end.
    const Pen saved = pen;
    pen = outline;
    int phase = 0;
    // A closed outline through the corner pixels: each segment omits its last point.
    const QPoint corners[] = {{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}, {l, t}};
    // One pixel wide or high, the outline would run over itself, so a single line is drawn and the
    // last pixel it omits is added by hand. A 5 by 1 rectangle at the origin draws columns 0 to 3,
    // then column 4.
    if (r - l == 1 || b - t == 1) {
        DrawSegment(corners[0], corners[2], phase);
        if (mImage.valid(r - 1, b - 1))
            SetPixel(r - 1, b - 1, outline.colour);
    } else {
        for (int i = 0; i < 4; ++i)
            DrawSegment(corners[i], corners[i + 1], phase);
    }
    pen = saved;
}

void Canvas::Ellipse(int left, int top, int right, int bottom)
{
    const int l = std::min(left, right), r = std::max(left, right);
    const int t = std::min(top, bottom), b = std::max(top, bottom);
    if (r <= l || b <= t)
        return;
    const bool fill = brush.style == BrushStyle::Solid;
    const bool outline = PenDraws(pen);
    const QRgb fillColour = ToQRgb(brush.colour), penColour = ToQRgb(pen.colour);
    const double ring = std::max(1, pen.width);
    const QRect area = QRect(l, t, r - l, b - t).intersected(mImage.rect());
    // Without an outline each row has a single colour, so whole runs can be filled instead of
    // testing every pixel.
    if (!outline) {
        if (fill)
            FillEllipseRows(l, t, r, b, area, fillColour);
        return;
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(mImage.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!InsideEllipse(x, y, l, t, r, b, 0))
                continue;
            // Outline pixels lie inside the full ellipse but outside the one shrunk by the pen
            // width, so the pen grows inwards and never leaves the box.
            if (outline && !InsideEllipse(x, y, l, t, r, b, ring))
                line[x] = penColour;
            else if (fill)
                line[x] = fillColour;
        }
    }
}

void Canvas::FillEllipseRows(int l, int t, int r, int b, const QRect& area, QRgb colour)
{
    // A row's inside pixels are one run, the same on both sides of the centre (pixel x mirrors
    // to l + r - 1 - x): find its left end and fill the run.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // The search starts at the true left edge, not the clipped one, because the right end is
        // mirrored from it; clipping follows. For l = 0, r = 4 and the top row of a 4 by 4
        // ellipse, x stops at 1 and the run is 1 to 2. In a row with no inside pixel x passes its
        // mirror and the run is empty.
        int x = l;
        while (x <= l + r - 1 - x && !InsideEllipse(x, y, l, t, r, b, 0))
            ++x;
        const int left = std::max(x, area.left()), right = std::min(l + r - 1 - x, area.right());
        if (left > right)
            continue;
        auto* line = reinterpret_cast<QRgb*>(mImage.scanLine(y));
        std::fill(line + left, line + right + 1, colour);
    }
}

// The reference stays valid only until a later call adds a font, since adding or dropping entries
// moves the others in the vector.
const Canvas::ResolvedFont& Canvas::Resolved() const
{
    constexpr std::size_t kFontsKept = 8;
    const auto found = std::find_if(mResolvedFonts.begin(), mResolvedFonts.end(),
                                    [this](const ResolvedFont& resolved) { return resolved.font == font; });
    if (found != mResolvedFonts.end())
        return *found;
    const QFont qfont = font.ToQFont();
    std::string maskKey(1, 'T');
    AppendKey(maskKey, font.size);
    AppendKey(maskKey, font.bold);
    AppendKey(maskKey, font.italic);
    // The length goes before the name so that the name cannot run into the text appended later:
    // "Ab" with "c" and "A" with "bc" get different keys.
    AppendKey(maskKey, font.name.size());
    maskKey.append(reinterpret_cast<const char*>(font.name.utf16()), font.name.size() * sizeof(char16_t));
    // The entry dropped is the one added first, even if it was used a moment ago.
    if (mResolvedFonts.size() == kFontsKept)
        mResolvedFonts.erase(mResolvedFonts.begin());
    mResolvedFonts.push_back(ResolvedFont{font, qfont, QFontMetrics(qfont), std::move(maskKey)});
    return mResolvedFonts.back();
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    const ResolvedFont& resolved = Resolved();
    if (brush.style == BrushStyle::Solid)
        FillRect(x, y, x + resolved.metrics.horizontalAdvance(text), y + resolved.metrics.height());
    // Texts repeat on every repaint: Qt draws each once per font and the canvas stamps it after.
    std::string& key = mTextKey;
    key.assign(resolved.maskKey);
    key.append(reinterpret_cast<const char*>(text.utf16()), text.size() * sizeof(char16_t));
    const auto recipe = [&] {
        // Room on every side for glyphs that reach beyond their advance or line.
        const int margin = resolved.metrics.height();
        const QPoint start(margin, margin);
        const QSize size(resolved.metrics.horizontalAdvance(text) + 2 * margin, resolved.metrics.height() + 2 * margin);
        // The font entry and the text are captured by reference, so this function must have run
        // before TextOut returns.
        return InkMaskCache::Recipe{size, start, InkShape::Fine, [&resolved, &text, start](QPainter& painter) {
                                        painter.setFont(resolved.qfont);
                                        painter.setPen(Qt::black);
                                        // Qt places text by its baseline, so the ascent is added
                                        // to turn the top edge into one.
                                        painter.drawText(start.x(), start.y() + resolved.metrics.ascent(), text);
                                    }};
    };
    if (InkMaskCache::Instance().Stamp(key, recipe, mImage, QPoint(x, y), ToQRgb(font.colour)))
        return;
    QPainter& painter = SharedPainter();
    painter.setFont(resolved.qfont);
    painter.setPen(QColor(ToQRgb(font.colour)));
    painter.drawText(x, y + resolved.metrics.ascent(), text);
}

void Canvas::TurnedTextOut(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    const ResolvedFont& resolved = Resolved();
    QPainter& painter = SharedPainter();
    // The painter is shared, so the shift and rotation must be undone or later drawing would be
    // turned as well.
    painter.save();
    // The turned box's bottom-left corner is where the text starts.
    painter.translate(x, y + resolved.metrics.horizontalAdvance(text));
    // Turning by -90 degrees makes the text read upwards. At (100, 50) with an advance of 40, the
    // origin moves to (100, 90) and the text runs up to y = 50, its height extending to the right
    // of x = 100.
    painter.rotate(-kQuarterTurnDegrees);
    painter.setFont(resolved.qfont);
    painter.setPen(QColor(ToQRgb(font.colour)));
    painter.drawText(0, resolved.metrics.ascent(), text);
    painter.restore();
}

void Canvas::DrawImage(QPoint at, const QImage& image) { SharedPainter().drawImage(at, image); }

int Canvas::TextWidth(const QString& text) const
{
    return Resolved().metrics.horizontalAdvance(text);
}

int Canvas::TextHeight(const QString& text) const
{
    (void)text; // every line of one font has the font's height
    return Resolved().metrics.height();
}

Colour Canvas::Pixel(int x, int y) const
{
    // The result cannot be mistaken for a pixel, because FromQRgb leaves the high byte zero.
    if (!mImage.valid(x, y))
        return 0xFFFFFFFFu;
    return FromQRgb(reinterpret_cast<const QRgb*>(mImage.constScanLine(y))[x]);
}

void Canvas::SetPixel(int x, int y, Colour colour)
{
    if (mImage.valid(x, y))
        reinterpret_cast<QRgb*>(mImage.scanLine(y))[x] = ToQRgb(colour);
}

void Canvas::Draw(int x, int y, const Canvas& source, std::optional<Colour> transparent)
{
    const QRect target = QRect(x, y, source.Width(), source.Height()).intersected(mImage.rect());
    if (target.isEmpty())
        return;
    // The top byte of a 32-bit RGB pixel carries no colour, so it is set to 0xFF both here and in
    // each source pixel, and the comparison depends on colour alone.
    const QRgb key = transparent ? ToQRgb(*transparent) | 0xFF000000u : 0;
    for (int ty = target.top(); ty <= target.bottom(); ++ty) {
        // Clipping keeps the source indices in range: with x = -3 the first target column is 0 and
        // reads source column 3.
        const auto* from = reinterpret_cast<const QRgb*>(source.mImage.constScanLine(ty - y));
        auto* to = reinterpret_cast<QRgb*>(mImage.scanLine(ty));
        for (int tx = target.left(); tx <= target.right(); ++tx) {
            const QRgb p = from[tx - x] | 0xFF000000u;
            if (!transparent || p != key)
                to[tx] = p;
        }
    }
}

} // namespace tk
