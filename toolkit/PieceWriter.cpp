#include "PieceWriter.h"
#include <QFileDevice>
#include <cerrno>
#include <cstring>
#include <fcntl.h>

namespace tk {

PieceWriter::PieceWriter(QFileDevice& file) : mFile(file) {}

bool PieceWriter::Write(std::string_view bytes)
{
    if (!mPending.empty() && mPending.size() + bytes.size() > kPieceSize) {
        if (!WriteAtEnd(mPending))
            return false;
        mPending.clear();
    }
    // A block this large is written as it stands rather than copied.
    if (bytes.size() >= kPieceSize)
        return WriteAtEnd(bytes);
    if (mPending.capacity() < kPieceSize)
        mPending.reserve(kPieceSize);
    mPending.append(bytes);
    return true;
}

bool PieceWriter::Finish()
{
    const bool written = mPending.empty() || WriteAtEnd(mPending);
    mPending.clear();
    return written;
}

QString PieceWriter::FailureReason() const
{
    return mFailure != 0 ? QString::fromLocal8Bit(std::strerror(mFailure)) : mFile.errorString();
}

bool PieceWriter::WriteAtEnd(std::string_view bytes)
{
    const auto size = static_cast<qint64>(bytes.size());
    errno = 0;
    if (mFile.write(bytes.data(), size) != size || !mFile.flush()) {
        mFailure = errno;
        return false;
    }
    mWritten += size;
#ifdef __linux__
    if (mWritten - mWritebackFrom >= kWritebackSize) {
        // Only a hint; a real failure shows in the final sync. A device or pipe refuses it,
        // which changes nothing.
        ::sync_file_range(mFile.handle(), mWritebackFrom, mWritten - mWritebackFrom, SYNC_FILE_RANGE_WRITE);
        mWritebackFrom = mWritten;
    }
#endif
    return true;
}

} // namespace tk
