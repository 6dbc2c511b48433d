#pragma once
#include <QImage>
#include <QString>

namespace tk {

// Loads a picture file (BMP and every other format Qt reads) as 32-bit RGB; throws
// PictureError when the file is not a picture and FileError when it cannot be read.
QImage LoadPicture(const QString& path);

} // namespace tk
