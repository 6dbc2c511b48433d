#include "Picture.h"
#include "Errors.h"
#include "FileIO.h"
#include <QImageReader>
#include <QStringList>

namespace tk {

QImage LoadPicture(const QString& path)
{
    if (!FileExists(path))
        throw FileError(QStringLiteral("Cannot open file \"%1\". No such file").arg(path));
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError(QStringLiteral("\"%1\" is not a picture: %2").arg(path, reader.errorString()));
    return image.convertToFormat(QImage::Format_RGB32);
}

QString PictureFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("All pictures (%1);;Bitmaps (*.bmp);;All files (*)").arg(patterns.join(QLatin1Char(' ')));
}

} // namespace tk
