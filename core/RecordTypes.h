#pragma once
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

namespace core {

// The type codes that stand in the first byte of every record.
namespace RecordType {
constexpr std::uint8_t Header = 0x00;
constexpr std::uint8_t LineData = 0x10;
constexpr std::uint8_t Junction = 0x20;
constexpr std::uint8_t Annotate = 0x30;
constexpr std::uint8_t Unsupported = 0x40; // 16 bytes, skipped with a message
constexpr std::uint8_t DocBox = 0x50;
constexpr std::uint8_t Mod0x60 = 0x60;
constexpr std::uint8_t Bitmap = 0x70;
} // namespace RecordType

constexpr std::size_t kUnsupportedRecordSize = 16;

// The per-type files of a split, in the order they are opened and closed.
enum class SplitFile { Bitmap, Junction, DocBox, Line, Annotate };
constexpr std::array<SplitFile, 5> kSplitFileOrder = {SplitFile::Bitmap, SplitFile::Junction, SplitFile::DocBox,
                                                       SplitFile::Line, SplitFile::Annotate};

// "Bitmap", "Junction", "DocBox", "Line" or "Annotate".
QString SplitFileName(SplitFile file);
// "<exportDir>/<name>.s01".
QString SplitFilePath(const QString& exportDir, SplitFile file);

} // namespace core
