#pragma once
#include <QImage>
#include <QString>

namespace tk {

// Loads a picture file (BMP and every other format Qt reads) as 32-bit RGB; throws
// PictureError when the file is not a picture and FileError when it cannot be read.
QImage LoadPicture(const QString& path);

// The filter of the picture-open dialog: every picture format LoadPicture reads, then bitmaps
// alone, then all files.
QString PictureFilter();

} // namespace tk
