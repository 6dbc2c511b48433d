#pragma once
#include <QImage>

namespace tk {

// A picture of `width` x `height` pixels in `format`, uninitialised. A page-sized one lies in
// memory the system may back with large pages: painting walks its rows up and down, and with
// small pages nearly every row of a tall figure is a miss in the address translation cache.
QImage MakePageImage(int width, int height, QImage::Format format);

} // namespace tk
