#pragma once
#include <QImage>
#include <QString>

namespace s01 {

// Writes `image` to `path` in the format its extension names (PNG for ".png"), whole or not at
// all: a file already there keeps its old content when writing fails. Throws tk::FileError.
void SaveImage(const QImage& image, const QString& path);

} // namespace s01
