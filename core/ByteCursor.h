#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace core {

// Thrown when a record asks for bytes past the end of the buffer.
class TruncatedRecord : public std::runtime_error {
public:
    TruncatedRecord() : std::runtime_error("record cut short by the end of the file") {}
};

// The read cursor of a record reader: a position inside one bounded buffer. Every step that
// would leave the buffer throws TruncatedRecord instead, so no reader can read past the end.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> buffer) : mBuffer(buffer) {}

    std::size_t Offset() const { return mPos; }
    std::size_t Remaining() const { return mBuffer.size() - mPos; }
    bool AtEnd() const { return mPos >= mBuffer.size(); }
    std::uint8_t Peek() const
    {
        if (AtEnd())
            throw TruncatedRecord();
        return mBuffer[mPos];
    }
    // The next `count` bytes, and the cursor moves past them.
    std::span<const std::uint8_t> Take(std::size_t count)
    {
        if (count > Remaining())
            throw TruncatedRecord();
        auto bytes = mBuffer.subspan(mPos, count);
        mPos += count;
        return bytes;
    }
    void Skip(std::size_t count) { Take(count); }

private:
    std::span<const std::uint8_t> mBuffer;
    std::size_t mPos = 0;
};

} // namespace core
