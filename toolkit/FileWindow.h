#pragma once
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace tk {

// Reads a file front to back through a small reused buffer, so a walk over a long file never
// holds (nor allocates) the whole file: the walker consumes bytes from the front of the window
// and asks for more when a record runs past its end.
class FileWindow {
public:
    static constexpr std::size_t kPieceSize = std::size_t{256} << 10; // bytes read per call

    // Opens the file and reads its first piece; throws FileError when it cannot be opened or read.
    explicit FileWindow(const QString& path);

    // The bytes read but not yet consumed.
    std::span<const std::uint8_t> Bytes() const { return {mBuffer.get() + mBegin, mEnd - mBegin}; }
    // The size of the open file.
    std::size_t FileSize() const { return static_cast<std::size_t>(mFile.size()); }
    // The file offset of Bytes().front().
    std::size_t Offset() const { return mOffset; }
    // Drops `count` bytes from the front of Bytes().
    void Consume(std::size_t count);
    // Appends the next piece of the file to Bytes(), keeping what is not consumed; the buffer grows
    // when those bytes fill it. False at the end of the file. Throws FileError.
    bool ReadMore();

private:
    QFile mFile;
    std::unique_ptr<std::uint8_t[]> mBuffer;
    std::size_t mCapacity = kPieceSize;
    std::size_t mBegin = 0;
    std::size_t mEnd = 0;
    std::size_t mOffset = 0;
};

} // namespace tk
