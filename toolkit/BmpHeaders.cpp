/*
 * Works out from the headers of a bitmap file in memory where its parts have to end, without
 * decoding pixels. Both public functions get their layout through WholeLayout(), which lets
 * ReadLayout() touch the fields only after the information header is known to lie inside the file.
 * BmpCutShort() then compares the ends with the file size in file order, and finally counts whole
 * rows or walks the run-length stream. Nothing is kept between calls.
 */
#include "BmpHeaders.h"
#include <cstdlib>
#include <limits>

namespace tk {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kPixelOffsetAt = 10;
constexpr std::size_t kInfoSizeAt = 14;
constexpr std::size_t kInfoSizeBytes = 4;
constexpr std::uint32_t kCoreInfoSize = 12;     // 16-bit width and height, 3-byte colours
constexpr std::uint32_t kInfoSize = 40;         // the smallest of the 32-bit information headers
constexpr std::uint32_t kLargestInfoSize = 124;
constexpr std::size_t kCoreEntrySize = 3;
constexpr std::size_t kEntrySize = 4;
constexpr int kLargestIndexedBits = 8;
constexpr std::uint64_t kLargestTable = 256;

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };
constexpr std::size_t kBitFieldMasks = 12, kAlphaBitFieldMasks = 16;

// Run-length codes that follow a zero count.
enum RunEscape : std::uint8_t { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };

// Little-endian: the bytes 34 12 (hex) give 0x1234. There is no bounds check, so the caller must
// know that both bytes are in the file.
std::uint16_t U16(std::span<const std::uint8_t> f, std::size_t at) { return static_cast<std::uint16_t>(f[at] | f[at + 1] << 8); }

std::uint32_t U32(std::span<const std::uint8_t> f, std::size_t at)
{
    // Each half is widened to unsigned before the shift, so a set top bit cannot overflow a signed
    // int.
    return static_cast<std::uint32_t>(U16(f, at)) | static_cast<std::uint32_t>(U16(f, at + 2)) << 16;
}

// What the headers announce.
struct Layout {
    // Signed, so that a negative width from the file stays visible to the callers, which test for
    // it.
    std::int64_t width = 0;
    std::uint64_t rows = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = kRgb;
    // This and the two offsets below count from the start of the file, in 64 bits so that sums of
    // 32-bit header fields cannot wrap.
    std::uint64_t headerEnd = 0;   // information header and colour masks
    std::uint64_t tableEnd = 0;    // colour table
    std::uint64_t pixelStart = 0;
};

// The file must hold 14 + infoSize bytes. The last field read ends at byte 26 for the 12-byte
// header and at byte 50 for the larger ones, within 26 and 54.
std::optional<Layout> ReadLayout(std::span<const std::uint8_t> f, std::uint32_t infoSize)
{
    Layout layout;
    std::uint64_t colours = 0;
    std::size_t entrySize = kEntrySize;
    if (infoSize == kCoreInfoSize) {
        layout.width = U16(f, 18);
        layout.rows = U16(f, 20);
        layout.bitCount = U16(f, 24);
        entrySize = kCoreEntrySize;
        // This header has no colour count, so the table is always full: 4 bits give 16 entries of
        // 3 bytes, 48 bytes.
        if (layout.bitCount <= kLargestIndexedBits)
            colours = std::uint64_t{1} << layout.bitCount;
    } else if (infoSize >= kInfoSize && infoSize <= kLargestInfoSize) {
        layout.width = static_cast<std::int32_t>(U32(f, 18));
        // A negative height marks rows stored from the top down; their number is the same. The
        // 64-bit absolute value also holds for the lowest 32-bit integer, giving 2147483648.
        layout.rows = static_cast<std::uint64_t>(std::llabs(static_cast<std::int32_t>(U32(f, 22))));
        layout.bitCount = U16(f, 28);
        layout.compression = U32(f, 30);
        const std::uint32_t coloursUsed = U32(f, 46);
        // A count of 0 stands for the full table, 256 entries at 8 bits.
        if (layout.bitCount <= kLargestIndexedBits)
            colours = coloursUsed ? coloursUsed : std::uint64_t{1} << layout.bitCount;
    } else {
        return std::nullopt; // not a layout the picture reader knows
    }
    if (colours > kLargestTable)
        return std::nullopt;
    std::size_t masks = 0;
    // Only the 40-byte header is followed by separate masks; the larger ones contain them.
    if (infoSize == kInfoSize && layout.compression == kBitFields)
        masks = kBitFieldMasks;
    else if (infoSize == kInfoSize && layout.compression == kAlphaBitFields)
        masks = kAlphaBitFieldMasks;
    layout.headerEnd = kFileHeaderSize + infoSize + masks;
    // With a 40-byte header, 8 bits and no colour count, the header ends at 54 and the table at 54
    // + 256 * 4 = 1078.
    layout.tableEnd = layout.headerEnd + colours * entrySize;
    // A zero pixel offset means the rows follow the colour table.
    const std::uint32_t pixelOffset = U32(f, kPixelOffsetAt);
    layout.pixelStart = pixelOffset ? pixelOffset : layout.tableEnd;
    return layout;
}

std::optional<QString> UncompressedRowsCutShort(const Layout& layout, std::uint64_t available)
{
    if (layout.width <= 0 || layout.bitCount == 0)
        return std::nullopt; // the picture reader refuses these itself
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words, 16
    // bytes. The check above keeps the stride at 4 or more, so the division below is never by
    // zero.
    const std::uint64_t stride = (static_cast<std::uint64_t>(layout.width) * layout.bitCount + 31) / 32 * 4;
    const std::uint64_t wholeRows = available / stride;
    // Comparing row counts avoids multiplying rows by stride, which could exceed 64 bits. A
    // partial row does not count: 40 bytes at stride 16 are 2 rows.
    if (wholeRows >= layout.rows)
        return std::nullopt;
    return QStringLiteral("the file ends inside its pixel rows, after %1 of %2 rows").arg(wholeRows).arg(layout.rows);
}

// Walks the run-length stream: whole when it reaches its end marker or its last row.
std::optional<QString> CompressedRowsCutShort(std::span<const std::uint8_t> f, const Layout& layout)
{
    const QString cutShort = QStringLiteral("the file ends inside its compressed pixel rows");
    std::uint64_t at = layout.pixelStart;
    std::uint64_t row = 0;
    while (row < layout.rows) {
        // The stream is read in byte pairs, and each read is checked against the file size first.
        if (at + 2 > f.size())
            return cutShort;
        const std::uint8_t count = f[at], code = f[at + 1];
        at += 2;
        if (count != 0)
            continue; // a run of one value
        if (code == kEndOfBitmap)
            return std::nullopt;
        if (code == kEndOfLine) {
            ++row;
            continue;
        }
        if (code == kDelta) {
            if (at + 2 > f.size())
                return cutShort;
            // The two bytes are a step right and a step in rows; only the second moves the row
            // count.
            row += f[at + 1];
            at += 2;
            continue;
        }
        // A literal run holds one pixel per byte in the 8-bit form and two in the 4-bit form: code
        // 5 means 5 or 3 bytes, padded to 6 or 4.
        std::uint64_t literal = layout.compression == kRle8 ? code : (code + 1u) / 2;
        literal += literal & 1; // literal runs are padded to whole 16-bit words
        if (at + literal > f.size())
            return cutShort;
        at += literal;
    }
    return std::nullopt;
}

// Whether the file holds its information header, whose size it gives in its first field.
bool InfoHeaderWhole(std::span<const std::uint8_t> file)
{
    // The first test guards the read in the second, and the 64-bit sum keeps a huge announced size
    // from wrapping to a small one.
    return file.size() >= kFileHeaderSize + kInfoSizeBytes
           && kFileHeaderSize + std::uint64_t{U32(file, kInfoSizeAt)} <= file.size();
}

// The layout the headers announce, when they are whole and of a known kind.
std::optional<Layout> WholeLayout(std::span<const std::uint8_t> file)
{
    if (!InfoHeaderWhole(file))
        return std::nullopt;
    return ReadLayout(file, U32(file, kInfoSizeAt));
}

} // namespace

std::optional<QSize> BmpAnnouncedSize(std::span<const std::uint8_t> file)
{
    const std::optional<Layout> layout = WholeLayout(file);
    // The row limit keeps the conversion to int below in range.
    if (!layout || layout->width < 0 || layout->rows > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return QSize(static_cast<int>(layout->width), static_cast<int>(layout->rows));
}

std::optional<QString> BmpCutShort(std::span<const std::uint8_t> file)
{
    const QString headerCutShort = QStringLiteral("the file ends inside its header");
    if (!InfoHeaderWhole(file))
        return headerCutShort;
    const std::optional<Layout> layout = WholeLayout(file);
    if (!layout)
        return std::nullopt;
    // The masks lie beyond the part already checked: a 54-byte file with three masks needs 66
    // bytes.
    if (layout->headerEnd > file.size())
        return headerCutShort;
    if (layout->tableEnd > file.size())
        return QStringLiteral("the file ends inside its colour table");
    // The subtraction is unsigned and would wrap if the pixels started past the end; such a file
    // has 0 bytes of rows.
    const std::uint64_t available = layout->pixelStart < file.size() ? file.size() - layout->pixelStart : 0;
    switch (layout->compression) {
    case kRgb:
    case kBitFields:
    case kAlphaBitFields:
        return UncompressedRowsCutShort(*layout, available);
    case kRle8:
    case kRle4:
        return CompressedRowsCutShort(file, *layout);
    default:
        return std::nullopt;
    }
}

} // namespace tk
