#pragma once
#include "records/SymbolImage.h"
#include "toolkit/Canvas.h"
#include <QImage>
#include <QPoint>
#include <vector>

namespace records {

// A text image laid on a symbol image at `at` (image coordinates); its white is transparent.
struct TextStamp {
    QPoint at;
    QImage image;
};

// Puts a symbol on the canvas with its top-left pixel at `origin`, pixel for pixel as a
// working copy would come out: the stamps in order over the image (clipped by it), then the
// copy onto the canvas with its paper transparent. The copy itself is never built: stamp
// pixels go to the canvas directly and the ink bits fill in where no stamp lies.
void DrawSymbol(tk::Canvas& canvas, QPoint origin, const SymbolImage& image, const std::vector<TextStamp>& stamps);

} // namespace records
