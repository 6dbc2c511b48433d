#pragma once
#include "recordbuilder/RecordBuilder.h"
#include <QString>
#include <string>

// Shared fixtures of the symbol inserter tests: symbols, drawings and pictures on disk.
namespace fixtures {

// A one-unit symbol of 3 x 2 grid units (31 x 21 pixels) at (x, y) with the given texts.
support::Bytes Symbol(const std::string& designation, std::uint16_t x, std::uint16_t y,
                      const std::string& value = "VAL", const std::string& package = "PKG");

// Writes a w x h picture as a BMP file: white with a black diagonal from the top left.
QString WritePicture(const QString& path, int width, int height);

// Offsets inside a Bitmap record's fixed part that the tests read.
constexpr std::size_t kPosX = 12;
constexpr std::size_t kPosY = 14;
constexpr std::size_t kBytesPerRow = 28;
constexpr std::size_t kRows = 30;

// The first `count` bytes of `record`: a record cut short by the end of a file.
support::Bytes FirstBytes(const support::Bytes& record, std::size_t count);

std::uint16_t U16At(const support::Bytes& bytes, std::size_t offset);

} // namespace fixtures
