#pragma once
#include "records/PinText.h"
#include "records/SymbolImage.h"
#include "toolkit/Painter.h"
#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

namespace records {

// A text laid on a symbol image at `at` (image coordinates): its picture, whose white is
// transparent, and the text itself in its font, turned or not, for painters that write text.
struct TextStamp {
    QPoint at;
    std::shared_ptr<const TextPicture> picture;
    QString text{};
    tk::Font font{};
    bool turned = false;
};

// Puts a symbol on the painter with its top-left pixel at `origin`. On the raster canvas pixel
// for pixel as a working copy would come out: the stamps in order over the image (clipped by
// it), then the copy onto the canvas with its paper transparent. The copy itself is never
// built: stamp pixels go to the canvas directly and the ink bits fill in where no stamp lies.
// A vector painter gets the ink as one one-bit picture and the stamps as texts over it.
void DrawSymbol(tk::Painter& painter, QPoint origin, const SymbolImage& image, const std::vector<TextStamp>& stamps);

} // namespace records
