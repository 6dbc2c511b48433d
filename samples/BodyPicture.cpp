/*
 * Draws a symbol body as rows of ink and paper characters, which support::PictureBytes turns into
 * the stored picture. Lines, frames and arcs all end in Set, so a shape may run over the edge and
 * only its inside part is kept.
 */
#include "BodyPicture.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace samples {
namespace {

constexpr char kInk = '#';
constexpr char kPaper = '.';

} // namespace

BodyPicture::BodyPicture(int widthUnits, int heightUnits)
    : mWidth(kPixelsPerUnit * widthUnits + 1), mHeight(kPixelsPerUnit * heightUnits + 1),
      mRows(static_cast<std::size_t>(mHeight), std::string(static_cast<std::size_t>(mWidth), kPaper))
{
}

void BodyPicture::Set(int x, int y)
{
    if (x >= 0 && x < mWidth && y >= 0 && y < mHeight)
        mRows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = kInk;
}

void BodyPicture::Line(int x0, int y0, int x1, int y1)
{
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    // Bresenham's error sum, with dy kept negative so that one loop serves every slope. Both tests
    // may pass in one turn, which gives a diagonal step: (0, 0) to (2, 1) starts with error 1 and
    // inks (0, 0), (1, 1) and (2, 1).
    int error = dx + dy;
    for (;;) {
        Set(x0, y0);
        if (x0 == x1 && y0 == y1)
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

void BodyPicture::Frame(int left, int top, int right, int bottom)
{
    Line(left, top, right, top);
    Line(right, top, right, bottom);
    Line(right, bottom, left, bottom);
    Line(left, bottom, left, top);
}

void BodyPicture::Arc(int centreX, int centreY, int radius, int fromDegrees, int toDegrees)
{
    constexpr double kStepDegrees = 0.5; // fine enough to leave no gaps up to a radius of 50
    // Nothing is drawn when the start exceeds the end, so an arc across 0 degrees is given as,
    // say, 270 to 450.
    for (double degrees = fromDegrees; degrees <= toDegrees; degrees += kStepDegrees) {
        const double radians = degrees * std::numbers::pi / 180.0;
        Set(centreX + static_cast<int>(std::lround(radius * std::cos(radians))),
            centreY + static_cast<int>(std::lround(radius * std::sin(radians))));
    }
}

support::Bytes BodyPicture::Bytes() const { return support::PictureBytes(mWidth, mHeight, mRows); }

} // namespace samples
