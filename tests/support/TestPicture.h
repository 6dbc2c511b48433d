#pragma once
#include <QImage>
#include <QPoint>
#include <utility>
#include <vector>

namespace testsupport {

// One pixel of a test picture: where it is and its colour.
using PicturePixel = std::pair<QPoint, QRgb>;

// A 32-bit picture of width x height in `background` (white unless given) with `pixels`
// painted in their colours.
inline QImage Picture(int width, int height, const std::vector<PicturePixel>& pixels = {},
                      QRgb background = qRgb(255, 255, 255))
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(background);
    for (const auto& [point, colour] : pixels)
        picture.setPixel(point, colour);
    return picture;
}

} // namespace testsupport
