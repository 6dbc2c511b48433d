#include "FileIO.h"
#include "Errors.h"
#include "PieceWriter.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace tk {

namespace {

// A file that cannot be written is named by its full path: a relative name (a table written
// into the current directory) would not tell the user where.
QString Shown(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

QString CannotCreate(const QString& path, const QFileDevice& file)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(Shown(path), file.errorString());
}

QString CannotWrite(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write file \"%1\". %2").arg(Shown(path), reason);
}

// Qt gives no reason for a flush cut short (a full device), so the message takes the system's,
// which errno still holds right after the failing call.
QString SystemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

} // namespace

bool FileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString()));
    return bytes;
}

AtomicFileWriter::AtomicFileWriter(const QString& path) : mPath(path)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        // A device or pipe is never replaced by a rename: write to it directly.
        mFile = std::make_unique<QFile>(path);
    } else {
        auto file = std::make_unique<QSaveFile>(path);
        mSaveFile = file.get();
        mFile = std::move(file);
    }
    if (!mFile->open(QIODevice::WriteOnly))
        throw FileError(CannotCreate(path, *mFile));
    mPieces = std::make_unique<PieceWriter>(*mFile);
}

AtomicFileWriter::~AtomicFileWriter() = default;

void AtomicFileWriter::Write(std::string_view bytes)
{
    if (!mPieces->Write(bytes))
        throw FileError(CannotWrite(mPath, mPieces->FailureReason()));
}

void AtomicFileWriter::Commit()
{
    if (!mPieces->Finish())
        throw FileError(CannotWrite(mPath, mPieces->FailureReason()));
    if (mSaveFile)
        CommitSaveFile(*mSaveFile);
    else if (!mFile->flush())
        throw FileError(CannotWrite(mPath, SystemReason()));
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    AtomicFileWriter writer(path);
    writer.Write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    writer.Commit();
}

void CommitSaveFile(QSaveFile& file)
{
    if (!file.flush())
        throw FileError(CannotWrite(file.fileName(), SystemReason()));
    if (!file.commit())
        throw FileError(CannotWrite(file.fileName(), file.errorString()));
}

void AppendToFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2").arg(Shown(path), file.errorString()));
    const qint64 sizeBefore = file.size();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString message = CannotWrite(path, SystemReason());
        if (!file.isSequential())
            file.resize(sizeBefore); // take back a partial entry
        throw FileError(message);
    }
}

QString ExtractFileName(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ExtractFilePath(const QString& path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ChangeFileExt(const QString& path, const QString& extension)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? path.left(dot) : path;
    return stem + extension;
}

} // namespace tk
