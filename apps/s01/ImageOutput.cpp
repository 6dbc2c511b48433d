#include "ImageOutput.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace s01 {

void SaveImage(const QImage& image, const QString& path)
{
    // Encoded in memory first, then written whole or not at all by the toolkit's writer.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, QFileInfo(path).suffix().toLower().toLatin1());
    if (!writer.write(image))
        throw tk::FileError(QStringLiteral("Cannot write picture \"%1\". %2").arg(path, writer.errorString()));
    tk::WriteFileAtomically(path, encoded.data());
}

} // namespace s01
