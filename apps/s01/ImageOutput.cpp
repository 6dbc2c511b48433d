#include "ImageOutput.h"
#include "toolkit/Errors.h"
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace s01 {

void SaveImage(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw tk::FileError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
    QImageWriter writer(&file, QFileInfo(path).suffix().toLower().toLatin1());
    if (!writer.write(image))
        throw tk::FileError(QStringLiteral("Cannot write picture \"%1\". %2").arg(path, writer.errorString()));
    if (!file.commit())
        throw tk::FileError(QStringLiteral("Cannot write file \"%1\". %2").arg(path, file.errorString()));
}

} // namespace s01
