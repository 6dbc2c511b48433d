#pragma once
#include "core/Bytes.h"
#include "core/ByteCursor.h"
#include "core/NorvexObject.h"
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace records {

// A rectangle with lines of text inside (record 0x50): a 16-byte head and k text blocks.
class DocBox : public core::NorvexObject {
public:
    static constexpr std::size_t kHeadSize = core::kBlockSize;

    explicit DocBox(core::ByteCursor& cursor);
    // Moves the cursor past one record as the constructor would, making nothing.
    static void SkipRecord(core::ByteCursor& cursor);
    void Draw(tk::Painter& canvas) override;

    int X1() const;
    int Y1() const;
    int X2() const;
    int Y2() const;
    int BlockCount() const;
    // The text lines as stored bytes (Windows-1252), in order.
    const std::vector<std::string>& Lines() const { return mLines; }

    // Splits a text block into lines: a line ends at CR or 0x8D and its text stops at the first
    // zero byte; a line feed, like a line end, starts the next line after it; text after the
    // last line end belongs to no line.
    static std::vector<std::string> SplitLines(std::span<const std::uint8_t> block);

private:
    std::array<std::uint8_t, kHeadSize> mHead;
    std::vector<std::string> mLines;
};

} // namespace records
