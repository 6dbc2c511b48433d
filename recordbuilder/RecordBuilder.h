#pragma once
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// Writes every record type of a drawing by its byte layout, so that a test shows the bytes it
// is about. Texts are byte strings (Windows-1252), stored with their length byte.
namespace support {

using Bytes = std::vector<std::uint8_t>;

Bytes HeaderRecord(std::int8_t pageCode);
Bytes LineRecord(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint8_t lineType);
Bytes JunctionRecord(std::uint16_t x, std::uint16_t y);
Bytes Record0x40();
Bytes Mod0x60Record(std::uint16_t x, std::uint16_t y, std::uint8_t radius);

// `lengthByte` overrides the stored length (default: the text's length); `block2First` is the
// byte at offset 16, which is never part of the text. A text over 22 characters throws
// std::invalid_argument.
Bytes AnnotateRecord(std::uint16_t x, std::uint16_t y, std::uint8_t sizeIndex, const std::string& text,
                     std::optional<std::uint8_t> lengthByte = std::nullopt, std::uint8_t block2First = 0);

// The text block is `text` zero-padded to whole 16-byte blocks; `blockCount` overrides byte 12
// (the block itself stays as long as the text needs, so a larger count runs past the record).
Bytes DocBoxRecord(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, const std::string& text,
                   std::optional<std::uint8_t> blockCount = std::nullopt);

struct UnitFields {
    std::uint8_t pictureNumber = 1;
    std::uint8_t widthUnits = 3;
    std::uint8_t heightUnits = 2;
};

struct PinFields {
    std::uint8_t unit = 1;
    std::uint8_t flags = 0; // bit 0 bubble, bit 1 clock, bit 2 hidden, bits 4-7 type code
    std::string number;
    std::string name;
    std::uint8_t side = 0; // 0 Left, 1 Bottom, 2 Right, 3 Top
    std::uint8_t position = 1;
};

struct BitmapFields {
    std::string designation = "U1";
    std::string value = "VAL";
    std::string package = "PKG";
    std::uint16_t posX = 100, posY = 100;
    std::uint8_t orientation = 0;
    std::uint16_t desigX = 0, desigY = 0, valueX = 0, valueY = 0;
    std::uint8_t currentUnit = 1;
    std::optional<std::uint8_t> unitCount; // default: units.size()
    std::uint8_t pinStyle = 3;
    std::vector<UnitFields> units{UnitFields{}};
    std::vector<PinFields> pins;
    // The picture area, raw; the builder pads it with zeros to the size that BytesPerRow x Rows
    // declares (whole blocks). BytesPerRow and Rows default to the first unit's picture size
    // (ceil(W / 8) and H); when the area is longer than that, to 16 and its number of blocks.
    // A given area longer than the given sizes declare throws std::invalid_argument.
    Bytes pictureArea;
    std::optional<std::uint16_t> bytesPerRow, rows;
};

// A unit picture as the area stores it: lead byte, then rows of ceil(W / 8) bytes, MSB first.
// Each string of `rows` is one pixel row, '#' for ink and anything else for background;
// rows shorter than W (or missing) are background.
Bytes PictureBytes(int width, int height, const std::vector<std::string>& rows, std::uint8_t leadByte = 0);

// Several unit pictures in one area, each padded to whole blocks: the k-th picture (1-based)
// starts at block 1 + the blocks of the pictures before it, its PictureNumber.
Bytes PictureArea(std::initializer_list<Bytes> pictures);

// Texts longer than their field (10, 4 or 6 characters) are cut, as the writer cuts them.
Bytes BitmapRecord(const BitmapFields& fields);

Bytes Concat(std::initializer_list<Bytes> parts);
void WriteFile(const QString& path, const Bytes& bytes);
Bytes ReadFile(const QString& path);

} // namespace support
