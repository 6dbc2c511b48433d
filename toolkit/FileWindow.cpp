/*
 * Slides a window over a file held in one heap buffer: Consume only moves the start forward, and
 * ReadMore moves what is left to the front before reading behind it. A span from Bytes() must
 * therefore not be used after ReadMore.
 */
#include "FileWindow.h"
#include "Errors.h"
#include <cstring>

namespace tk {

FileWindow::FileWindow(const QString& path) : mFile(path), mBuffer(new std::uint8_t[kPieceSize])
{
    if (!mFile.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, mFile.errorString()));
    ReadMore();
}

void FileWindow::Consume(std::size_t count)
{
    mBegin += count;
    mOffset += count;
}

bool FileWindow::ReadMore()
{
    const std::size_t kept = mEnd - mBegin;
    // When unconsumed bytes fill the buffer, 262144 for example, it doubles to 524288, so the read
    // has room and a result of 0 means the end of the file.
    if (kept == mCapacity) {
        mCapacity *= 2;
        std::unique_ptr<std::uint8_t[]> larger(new std::uint8_t[mCapacity]);
        std::memcpy(larger.get(), mBuffer.get() + mBegin, kept);
        mBuffer = std::move(larger);
    } else if (mBegin > 0) {
        std::memmove(mBuffer.get(), mBuffer.get() + mBegin, kept);
    }
    mBegin = 0;
    mEnd = kept;
    const qint64 read = mFile.read(reinterpret_cast<char*>(mBuffer.get() + mEnd), static_cast<qint64>(mCapacity - mEnd));
    if (read < 0)
        throw FileError(QStringLiteral("Cannot read file \"%1\". %2").arg(mFile.fileName(), mFile.errorString()));
    mEnd += static_cast<std::size_t>(read);
    return read > 0;
}

} // namespace tk
