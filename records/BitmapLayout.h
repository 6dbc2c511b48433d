#pragma once
#include "core/Bytes.h"
#include <cstddef>
#include <cstdint>

// Byte layout of the Bitmap record (type 0x70): fixed part, unit descriptors, pin blocks and
// picture area, shared by the reader and the builder.
namespace records::bitmap_layout {

constexpr std::uint8_t kTypeCode = 0x70;
constexpr std::size_t kFixedPartSize = 64;

// Offsets inside the fixed part.
constexpr std::size_t kDesignation = 1;
constexpr std::size_t kPosX = 12;
constexpr std::size_t kPosY = 14;
constexpr std::size_t kMarkerA = 16;
constexpr std::size_t kValue = 17;
constexpr std::size_t kBytesPerRow = 28;
constexpr std::size_t kRows = 30;
constexpr std::size_t kMarkerB = 32;
constexpr std::size_t kOrientation = 33;
constexpr std::size_t kDesigX = 35; // the four text anchors stand at odd offsets
constexpr std::size_t kDesigY = 37;
constexpr std::size_t kValueX = 39;
constexpr std::size_t kValueY = 41;
constexpr std::size_t kCurrentUnit = 43;
constexpr std::size_t kUnitCount = 44;
constexpr std::size_t kBuilderWidthUnits = 45;  // not interpreted; the builder writes the body size
constexpr std::size_t kBuilderHeightUnits = 46;
constexpr std::size_t kPinStyle = 47;
constexpr std::size_t kMarkerC = 48;
constexpr std::size_t kPinCount = 49;
constexpr std::size_t kBuilderConstants = 50; // three bytes the builder writes as 0x02 0x02 0x00
constexpr std::size_t kPackage = 53;

constexpr std::size_t kTextFieldSize = 11; // Designation, Value, Package: length byte + 10

// Orientation byte: bits 0-1 angle code, bit 2 horizontal flip.
constexpr std::uint8_t kAngleMask = 0x03;
constexpr std::uint8_t kHFlipBit = 0x04;

// Unit descriptors: two 4-byte descriptors in the first 8 bytes of each 16-byte block.
constexpr std::size_t kUnitsPerBlock = 2;
constexpr std::size_t kUnitDescriptorSize = 4;
constexpr std::size_t kUnitPictureNumber = 0;
constexpr std::size_t kUnitWidthUnits = 2;
constexpr std::size_t kUnitHeightUnits = 3;

// Pin blocks: one 16-byte block per pin.
constexpr std::size_t kPinBlockSize = core::kBlockSize;
constexpr std::size_t kPinUnit = 0;
constexpr std::size_t kPinFlags = 1;
constexpr std::size_t kPinNumber = 2;
constexpr std::size_t kPinNumberFieldSize = 5; // length byte + 4
constexpr std::size_t kPinName = 7;
constexpr std::size_t kPinNameFieldSize = 7;   // length byte + 6
constexpr std::size_t kPinSide = 14;
constexpr std::size_t kPinPosition = 15;

// Pin flag bits; the type code stands in bits 4-7.
constexpr std::uint8_t kPinBubble = 0x01;
constexpr std::uint8_t kPinClock = 0x02;
constexpr std::uint8_t kPinHidden = 0x04;
constexpr int kPinTypeShift = 4;

// Body sizes are 10 x k + 1 pixels, so that pins at multiples of 10 reach both edges.
constexpr int kGridPixels = 10;
constexpr int BodyPixels(int gridUnits) { return kGridPixels * gridUnits + 1; }
constexpr int kBitsPerByte = 8;
constexpr std::size_t RowBytes(int widthPixels) { return (static_cast<std::size_t>(widthPixels) + kBitsPerByte - 1) / kBitsPerByte; }

constexpr std::size_t WholeBlocks(std::uint64_t bytes) { return static_cast<std::size_t>((bytes + core::kBlockSize - 1) / core::kBlockSize); }
constexpr std::size_t UnitBlockCount(std::size_t unitCount) { return (unitCount + kUnitsPerBlock - 1) / kUnitsPerBlock; }
// The picture area that a record declares: 16 x ceil(BytesPerRow x Rows / 16) bytes, computed
// without overflow.
constexpr std::uint64_t PictureAreaSize(std::uint16_t bytesPerRow, std::uint16_t rows)
{
    return core::kBlockSize * WholeBlocks(std::uint64_t{bytesPerRow} * rows);
}

} // namespace records::bitmap_layout
