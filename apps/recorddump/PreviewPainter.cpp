/*
 * Turns a list of figures into canvas calls, visiting them in order with one call operator per
 * figure type. The canvas's pen, brush and font are shared state that some figures set only in
 * part, so the order of the figures can change how they look. RenderPreview prepares the
 * background and the starting font before it hands its canvas to PaintPreview.
 */
#include "PreviewPainter.h"
#include "toolkit/Canvas.h"
#include "toolkit/Cp1252.h"
#include "toolkit/FormFont.h"

namespace recorddump {

namespace {

constexpr tk::Colour kWindowColour = tk::clBlack; // the window's client area
// Colours hold red in the lowest byte, then green, then blue: 0x0000FFFF is red plus green, so
// yellow, and 0x00808000 is teal.
constexpr tk::Colour kGreen = 0x00008000;
constexpr tk::Colour kYellow = 0x0000FFFF;
constexpr tk::Colour kTeal = 0x00808000;
constexpr tk::Colour kLime = 0x0000FF00;

constexpr std::uint8_t kDottedGreenKind = 0x10;
constexpr std::uint8_t kDottedYellowKind = 0x40;
constexpr int kDotRadius = 3;            // junction dots: the box x - 3 + 1 to x + 3 + 1
constexpr int kAnnotateIndent = 10;      // annotation texts start 10 pixels right of their point
constexpr int kDocBoxIndentX = 10;       // doc box texts start at (x1 + 10, y1 + 5)
constexpr int kDocBoxIndentY = 5;
constexpr int kDocBoxPoints = 6;
constexpr int kSymbolTextPoints = 10;
const QString kTextFont = QStringLiteral("Monotxt");

tk::Pen LinePen(std::uint8_t kind)
{
    switch (kind) {
    case 1: return {tk::clRed, tk::psSolid, 1};
    case 2: return {kGreen, tk::psSolid, 1};
    case 3: return {tk::clBlue, tk::psSolid, 1};
    case 4: return {kYellow, tk::psDash, 1};
    case kDottedGreenKind: return {kGreen, tk::psDot, 1};
    case kDottedYellowKind: return {kYellow, tk::psDot, 1};
    // Kinds without a case of their own, 0 included, end up here.
    default: return {kGreen, tk::psDashDot, 1};
    }
}

// Draws one figure after another on the same canvas, so that state carries over.
class Painter {
public:
    explicit Painter(tk::Canvas& canvas) : mCanvas(canvas) {}

    void operator()(const LineFigure& line)
    {
        mCanvas.pen = LinePen(line.kind);
        mCanvas.MoveTo(line.x1, line.y1);
        mCanvas.LineTo(line.x2, line.y2);
    }

    void operator()(const DotFigure& dot)
    {
        // Without an outline only the white fill shows. For x = 100 the box runs from 98 to 104.
        mCanvas.pen.style = tk::psClear;
        mCanvas.brush = {tk::clWhite, tk::BrushStyle::Solid};
        mCanvas.Ellipse(dot.x - kDotRadius + 1, dot.y - kDotRadius + 1, dot.x + kDotRadius + 1, dot.y + kDotRadius + 1);
    }

    void operator()(const AnnotateFigure& annotate)
    {
        mCanvas.font.name = kTextFont;
        mCanvas.font.size = annotate.pointSize;
        mCanvas.font.colour = kTeal;
        // The brush style stays as an earlier figure left it: solid after a dot, clear after a doc
        // box or a symbol text.
        mCanvas.brush.colour = kWindowColour;
        const QString text = tk::FromCp1252(annotate.text);
        // The height is measured after the font is set, since it depends on it. For y = 200 and a
        // text 12 high, the text starts at 188.
        mCanvas.TextOut(annotate.x + kAnnotateIndent, annotate.y - mCanvas.TextHeight(text), text);
    }

    void operator()(const DocBoxFigure& box)
    {
        mCanvas.pen = {kLime, tk::psSolid, 1};
        // A clear brush leaves what was painted inside the rectangle visible.
        mCanvas.brush.style = tk::BrushStyle::Clear;
        mCanvas.Rectangle(box.x1, box.y1, box.x2, box.y2);
        mCanvas.font.name = kTextFont;
        mCanvas.font.size = kDocBoxPoints;
        int y = box.y1 + kDocBoxIndentY;
        for (const std::string& line : box.lines) {
            const QString text = tk::FromCp1252(line);
            mCanvas.TextOut(box.x1 + kDocBoxIndentX, y, text);
            y += mCanvas.TextHeight(text);
        }
    }

    void operator()(const SymbolTextFigure& symbolText)
    {
        // Font name and colour are not set here: after an annotation the text is teal Monotxt, and
        // with no text before it the canvas's starting font applies.
        mCanvas.font.size = kSymbolTextPoints;
        mCanvas.brush.style = tk::BrushStyle::Clear;
        const QString text = tk::FromCp1252(symbolText.text);
        mCanvas.TextOut(symbolText.x, symbolText.y - mCanvas.TextHeight(text), text);
    }

private:
    tk::Canvas& mCanvas;
};

} // namespace

void PaintPreview(tk::Canvas& canvas, const std::vector<Figure>& figures)
{
    Painter painter(canvas);
    for (const Figure& figure : figures)
        std::visit(painter, figure);
}

QImage RenderPreview(const std::vector<Figure>& figures, QSize size)
{
    tk::Canvas canvas(size.width(), size.height());
    canvas.brush = {kWindowColour, tk::BrushStyle::Solid};
    // Fills with the brush set just above, so the brush has to come first.
    canvas.FillRect(0, 0, size.width(), size.height());
    canvas.font = tk::DesignFormFont();
    PaintPreview(canvas, figures);
    return canvas.Image();
}

} // namespace recorddump
