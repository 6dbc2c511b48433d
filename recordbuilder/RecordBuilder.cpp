/*
 * Builds drawing records byte by byte as vectors, and reads and writes whole files of such bytes.
 * The builders start from zero-filled blocks and set only the bytes they know, so what they leave
 * alone is zero. Records that begin with a type and a point share PointRecord, and the variable
 * parts (text blocks, unit descriptors, pins, picture area) are appended in whole blocks, which
 * keeps every record a multiple of 16 bytes. Some counts and lengths can be overridden without
 * changing the data they describe, which gives records that contradict themselves. Concat joins
 * finished records into a stream.
 */
#include "recordbuilder/RecordBuilder.h"

#include <QFile>
#include <algorithm>
#include <stdexcept>

namespace support {
namespace {

constexpr std::size_t kBlock = 16;            // every record is a run of 16-byte blocks
constexpr std::size_t kAnnotateChars = 22;    // text characters an Annotate record holds
constexpr std::size_t kBitmapFixedPart = 64;  // the Bitmap record's four fixed blocks
constexpr std::size_t kBitmapTextField = 11;  // Designation, Value, Package: length byte + 10
constexpr std::size_t kPinNumberField = 5;    // length byte + 4
constexpr std::size_t kPinNameField = 7;      // length byte + 6
constexpr std::size_t kUnitsPerBlock = 2;     // two 4-byte unit descriptors per block
constexpr std::size_t kUnitDescriptor = 4;

// Rounds up: 0 bytes need 0 blocks, 1 to 16 need one, and 17 need two.
std::size_t BlocksFor(std::size_t bytes) { return (bytes + kBlock - 1) / kBlock; }

void PutU16(Bytes& record, std::size_t offset, std::uint16_t value)
{
    // Low byte first: 0x0102 is stored as 02 01. Writing single bytes also allows the odd offsets
    // that the records use.
    record[offset] = static_cast<std::uint8_t>(value & 0xFF);
    record[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A length-prefixed text in a field of `width` bytes, cut to width - 1 characters.
void PutText(Bytes& record, std::size_t offset, std::size_t width, const std::string& text)
{
    // With a width of 5, "12345" is stored as length 4 and "1234". The bytes after a shorter text
    // are not touched, so they keep the zeros of a fresh record.
    const std::size_t length = std::min(text.size(), width - 1);
    record[offset] = static_cast<std::uint8_t>(length);
    for (std::size_t i = 0; i < length; ++i)
        record[offset + 1 + i] = static_cast<std::uint8_t>(text[i]);
}

Bytes PointRecord(std::uint8_t type, std::uint16_t x, std::uint16_t y)
{
    Bytes record(kBlock, 0);
    record[0] = type;
    // The type byte takes offset 0, so x is at 1-2 and y at 3-4; callers put their own fields from
    // offset 5 on.
    PutU16(record, 1, x);
    PutU16(record, 3, y);
    return record;
}

Bytes PadToBlocks(Bytes bytes)
{
    bytes.resize(BlocksFor(bytes.size()) * kBlock, 0);
    return bytes;
}

} // namespace

Bytes HeaderRecord(std::int8_t pageCode)
{
    Bytes record(kBlock, 0);
    record[0] = 0x00;
    // A negative code is stored in two's complement, so -1 becomes 0xFF.
    record[1] = static_cast<std::uint8_t>(pageCode);
    return record;
}

Bytes LineRecord(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint8_t lineType)
{
    Bytes record = PointRecord(0x10, x1, y1);
    PutU16(record, 5, x2);
    PutU16(record, 7, y2);
    record[9] = lineType;
    return record;
}

Bytes JunctionRecord(std::uint16_t x, std::uint16_t y) { return PointRecord(0x20, x, y); }

Bytes Record0x40()
{
    Bytes record(kBlock, 0);
    record[0] = 0x40;
    return record;
}

Bytes Mod0x60Record(std::uint16_t x, std::uint16_t y, std::uint8_t radius)
{
    Bytes record = PointRecord(0x60, x, y);
    record[6] = radius;
    return record;
}

Bytes AnnotateRecord(std::uint16_t x, std::uint16_t y, std::uint8_t sizeIndex, const std::string& text,
                     std::optional<std::uint8_t> lengthByte, std::uint8_t block2First)
{
    constexpr std::size_t kFirstBlockChars = 7; // characters 1-7 at offsets 9-15
    constexpr std::size_t kLengthOffset = 8;
    constexpr std::size_t kSecondBlockStart = 16;
    // Checked before any byte is written: character 22 lands at offset 31, the last byte of the
    // two blocks, and one more would be outside the record.
    if (text.size() > kAnnotateChars)
        throw std::invalid_argument("AnnotateRecord: an annotation holds at most 22 characters");
    Bytes record = PointRecord(0x30, x, y);
    record.resize(2 * kBlock, 0);
    record[5] = sizeIndex;
    // An override changes this byte alone; the loop below still writes all the characters.
    record[kLengthOffset] = lengthByte.value_or(static_cast<std::uint8_t>(text.size()));
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The text jumps over offset 16: character 7 (i = 6) goes to 15 and character 8 (i = 7) to
        // 17.
        const std::size_t offset = i < kFirstBlockChars ? kLengthOffset + 1 + i : kSecondBlockStart + 1 + (i - kFirstBlockChars);
        record[offset] = static_cast<std::uint8_t>(text[i]);
    }
    record[kSecondBlockStart] = block2First;
    return record;
}

Bytes DocBoxRecord(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, const std::string& text,
                   std::optional<std::uint8_t> blockCount)
{
    constexpr std::size_t kMaxBlocks = 255;
    const std::size_t blocks = BlocksFor(text.size());
    // The count is stored in one byte, hence the limit of 255 blocks. It holds even when
    // `blockCount` replaces the stored value.
    if (blocks > kMaxBlocks)
        throw std::invalid_argument("DocBoxRecord: the text block holds at most 255 blocks");
    Bytes record = PointRecord(0x50, x1, y1);
    PutU16(record, 5, x2);
    PutU16(record, 7, y2);
    record[12] = blockCount.value_or(static_cast<std::uint8_t>(blocks));
    // An empty text adds no block, so the record is then 16 bytes; 17 characters add two blocks.
    const Bytes textBlock = PadToBlocks(Bytes(text.begin(), text.end()));
    record.insert(record.end(), textBlock.begin(), textBlock.end());
    return record;
}

Bytes PictureBytes(int width, int height, const std::vector<std::string>& rows, std::uint8_t leadByte)
{
    const std::size_t bytesPerRow = (static_cast<std::size_t>(width) + 7) / 8;
    Bytes picture(1 + bytesPerRow * static_cast<std::size_t>(height), 0);
    picture[0] = leadByte;
    // Both loops stop at the picture's size as well as at the end of the given strings, so surplus
    // rows and characters are ignored.
    for (int y = 0; y < height && y < static_cast<int>(rows.size()); ++y) {
        const std::string& row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width && x < static_cast<int>(row.size()); ++x) {
            if (row[static_cast<std::size_t>(x)] != '#')
                continue;
            // For a width of 31 a row takes 4 bytes. The pixel at x = 10, y = 1 is then in byte 1
            // + 4 + 1 = 6, under the mask 0x80 >> 2 = 0x20; the leading 1 skips the lead byte.
            const std::size_t index = 1 + static_cast<std::size_t>(y) * bytesPerRow + static_cast<std::size_t>(x) / 8;
            picture[index] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        }
    }
    return picture;
}

Bytes PictureArea(std::initializer_list<Bytes> pictures)
{
    Bytes area;
    for (const Bytes& picture : pictures) {
        // Padding lets the next picture start on a block boundary. A 31 x 21 picture has 1 + 4 *
        // 21 = 85 bytes and fills 6 blocks, so the one after it has number 7.
        const Bytes padded = PadToBlocks(picture);
        area.insert(area.end(), padded.begin(), padded.end());
    }
    return area;
}

Bytes BitmapRecord(const BitmapFields& fields)
{
    constexpr std::uint8_t kMarkerA = 'A', kMarkerB = 'B', kMarkerC = 'C';
    constexpr std::size_t kBodyPixelsPerUnit = 10;

    // The declared area size: given, or the first unit's picture, or (for a larger area that
    // does not fit that) the area itself in rows of 16 bytes.
    std::uint16_t bytesPerRow = 0, rows = 0;
    // Giving just one of the two sizes leaves the other at 0. The area then has no bytes, and any
    // picture data makes the check below throw.
    if (fields.bytesPerRow || fields.rows || fields.units.empty()) {
        bytesPerRow = fields.bytesPerRow.value_or(0);
        rows = fields.rows.value_or(0);
    } else {
        // The default unit of 3 x 2 gives 31 x 21 pixels, so 4 bytes per row and 21 rows: 84
        // bytes, rounded up to 96.
        const std::size_t width = kBodyPixelsPerUnit * fields.units.front().widthUnits + 1;
        bytesPerRow = static_cast<std::uint16_t>((width + 7) / 8);
        rows = static_cast<std::uint16_t>(kBodyPixelsPerUnit * fields.units.front().heightUnits + 1);
        // Two such pictures padded to 96 bytes each make 192, which is more than 96, so the area
        // is declared as 12 rows of 16 bytes.
        if (fields.pictureArea.size() > BlocksFor(std::size_t{bytesPerRow} * rows) * kBlock) {
            bytesPerRow = kBlock;
            rows = static_cast<std::uint16_t>(BlocksFor(fields.pictureArea.size()));
        }
    }
    const std::size_t areaSize = BlocksFor(std::size_t{bytesPerRow} * rows) * kBlock;
    if (fields.pictureArea.size() > areaSize)
        throw std::invalid_argument("BitmapRecord: the picture area is longer than BytesPerRow x Rows declares");

    Bytes record(kBitmapFixedPart, 0);
    record[0] = 0x70;
    PutText(record, 1, kBitmapTextField, fields.designation);
    PutU16(record, 12, fields.posX);
    PutU16(record, 14, fields.posY);
    record[16] = kMarkerA;
    PutText(record, 17, kBitmapTextField, fields.value);
    PutU16(record, 28, bytesPerRow);
    PutU16(record, 30, rows);
    record[32] = kMarkerB;
    record[33] = fields.orientation;
    PutU16(record, 35, fields.desigX);
    PutU16(record, 37, fields.desigY);
    PutU16(record, 39, fields.valueX);
    PutU16(record, 41, fields.valueY);
    record[43] = fields.currentUnit;
    // An override changes only this byte; the descriptors written below still follow `units`, so
    // the two can disagree.
    record[44] = fields.unitCount.value_or(static_cast<std::uint8_t>(fields.units.size()));
    if (!fields.units.empty()) {
        record[45] = fields.units.front().widthUnits;
        record[46] = fields.units.front().heightUnits;
    }
    record[47] = fields.pinStyle;
    record[48] = kMarkerC;
    record[49] = static_cast<std::uint8_t>(fields.pins.size());
    record[50] = 0x02;
    record[51] = 0x02;
    record[52] = 0x00;
    PutText(record, 53, kBitmapTextField, fields.package);

    const std::size_t unitBlocks = (fields.units.size() + kUnitsPerBlock - 1) / kUnitsPerBlock;
    Bytes units(unitBlocks * kBlock, 0);
    for (std::size_t i = 0; i < fields.units.size(); ++i) {
        // Two descriptors fill the first 8 bytes of a block and the rest stays zero. Unit 1 is at
        // 0, unit 2 at 4 and unit 3 at 16, in the next block.
        const std::size_t at = kBlock * (i / kUnitsPerBlock) + kUnitDescriptor * (i % kUnitsPerBlock);
        units[at] = fields.units[i].pictureNumber;
        units[at + 2] = fields.units[i].widthUnits;
        units[at + 3] = fields.units[i].heightUnits;
    }
    record.insert(record.end(), units.begin(), units.end());

    for (const PinFields& pin : fields.pins) {
        // The fields fill the block exactly: unit and flags at 0-1, number at 2-6, name at 7-13,
        // side at 14 and position at 15.
        Bytes block(kBlock, 0);
        block[0] = pin.unit;
        block[1] = pin.flags;
        PutText(block, 2, kPinNumberField, pin.number);
        PutText(block, 7, kPinNameField, pin.name);
        block[14] = pin.side;
        block[15] = pin.position;
        record.insert(record.end(), block.begin(), block.end());
    }

    Bytes area = fields.pictureArea;
    // This can only lengthen the area, since a longer one has thrown above. The record thus
    // carries as many bytes as its size fields declare, in whole blocks.
    area.resize(areaSize, 0);
    record.insert(record.end(), area.begin(), area.end());
    return record;
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    // Nothing is put between the parts, so they must already be whole blocks if the result is to
    // be a record stream.
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

void WriteFile(const QString& path, const Bytes& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot create " + path.toStdString());
    // write() returns -1 on an error, which also differs from the size and so throws.
    const auto written = file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    if (written != static_cast<qint64>(bytes.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

Bytes ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + path.toStdString());
    const QByteArray data = file.readAll();
    return Bytes(data.begin(), data.end());
}

} // namespace support
