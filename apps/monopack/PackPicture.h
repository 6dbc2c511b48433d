#pragma once
#include <QByteArray>
#include <QImage>

namespace monopack {

// The enlarged length of one side: `pixels` - 1 rounded up to a multiple of 10, plus 1
// (1 gives 1, 10 and 11 give 11, 12 gives 21).
int EnlargedSide(int pixels);

// `picture` enlarged to EnlargedSide(width) x EnlargedSide(height): its pixels stay at the top
// left and the added pixels are white. Throws tk::PictureError when it cannot be held.
QImage EnlargePicture(const QImage& picture);

// The packed file of `picture`: the byte 0x00, then the rows of the enlarged picture top
// first, ceil(width / 8) bytes each, one bit per pixel with the leftmost pixel in the most
// significant bit, set where the pixel's colour differs from the top-left pixel's; the
// padding bits at the end of a row are 0. The file holds no size. Colours are those of the
// picture converted to 32-bit RGB, whatever its format; no enlarged copy is made.
QByteArray PackPicture(const QImage& picture);

} // namespace monopack
