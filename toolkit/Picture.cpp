#include "Picture.h"
#include "BmpHeaders.h"
#include "Errors.h"
#include "FileIO.h"
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QStringList>

namespace tk {

namespace {

// Qt's own allocation limit (128 MB of 32-bit pixels, about 5800 x 5800) is raised to hold the
// largest picture read, in the widest format a reader decodes into.
constexpr qint64 kBytesPerDecodedPixel = 8;
constexpr int kAllocationLimitMb = static_cast<int>(kLargestPicturePixels * kBytesPerDecodedPixel >> 20);

QString NotAPicture(const QString& path, const QString& reason)
{
    return QStringLiteral("\"%1\" is not a picture: %2").arg(path, reason);
}

// The bytes of an open file: mapped where the system allows it, read otherwise. Throws
// FileError when they cannot be read.
class FileBytes {
public:
    FileBytes(QFile& file, const QString& path)
    {
        if (const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr) {
            mBytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size());
            return;
        }
        mBytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw FileError(QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString()));
    }
    QByteArray& Bytes() { return mBytes; }
    std::span<const std::uint8_t> Span() const
    {
        return {reinterpret_cast<const std::uint8_t*>(mBytes.constData()), static_cast<std::size_t>(mBytes.size())};
    }

private:
    QByteArray mBytes;
};

} // namespace

QImage ReadPicture(const QString& path)
{
    if (!FileExists(path))
        throw FileError(QStringLiteral("Cannot open file \"%1\". No such file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    FileBytes bytes(file, path);
    QBuffer buffer(&bytes.Bytes());
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // Qt's bitmap reader gives no size for bitmaps above its own limit, and fills rows missing
    // at the end of a cut-short file with black: both are judged here.
    const bool bitmap = reader.format() == "bmp";
    const QSize size = bitmap ? BmpAnnouncedSize(bytes.Span()).value_or(QSize()) : reader.size();
    if (size.isValid() && qint64{size.width()} * size.height() > kLargestPicturePixels)
        throw PictureError(QStringLiteral("\"%1\" is a picture of %2 x %3 pixels; pictures of at most %4 pixels "
                                          "(%5 x %5) are read")
                               .arg(path)
                               .arg(size.width())
                               .arg(size.height())
                               .arg(kLargestPicturePixels)
                               .arg(kLargestPictureSide));
    if (bitmap) {
        if (const std::optional<QString> cutShort = BmpCutShort(bytes.Span()))
            throw PictureError(NotAPicture(path, *cutShort));
    }
    reader.setAllocationLimit(kAllocationLimitMb);
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError(NotAPicture(path, reader.errorString()));
    return image;
}

QImage LoadPicture(const QString& path) { return ReadPicture(path).convertToFormat(QImage::Format_RGB32); }

void SavePicture(const QImage& image, const QString& path)
{
    // Encoded in memory first, then written whole or not at all by the atomic writer.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, QFileInfo(path).suffix().toLower().toLatin1());
    if (!writer.write(image))
        throw FileError(QStringLiteral("Cannot write picture \"%1\". %2").arg(path, writer.errorString()));
    WriteFileAtomically(path, encoded.data());
}

QString PictureFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("All pictures (%1);;Bitmaps (*.bmp);;All files (*)").arg(patterns.join(QLatin1Char(' ')));
}

} // namespace tk
