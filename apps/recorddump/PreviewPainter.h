#pragma once
#include "PreviewFigures.h"
#include <QImage>
#include <QSize>
#include <vector>

namespace tk {
class Canvas;
}

namespace recorddump {

// The size of recorddump's window, and so of its preview picture.
constexpr QSize kPreviewSize(1088, 750);

// Paints `figures` in order with the colours, pen styles and fonts of the walk. The pen, brush
// and font carry over from one figure to the next as the walk leaves them; the canvas is
// expected to hold the window's black background and the window's font.
void PaintPreview(tk::Canvas& canvas, const std::vector<Figure>& figures);

// The preview as a picture: the figures painted on the window's black surface.
QImage RenderPreview(const std::vector<Figure>& figures, QSize size = kPreviewSize);

} // namespace recorddump
