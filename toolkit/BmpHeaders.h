#pragma once
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace tk {

// The width and height the headers of a Windows bitmap file announce; nothing when the file
// is too short to tell or its layout is one the picture reader judges itself.
std::optional<QSize> BmpAnnouncedSize(std::span<const std::uint8_t> file);

// Checks that a Windows bitmap file holds every byte its headers announce: the file and
// information headers, the colour table and the pixel rows (for run-length compressed rows, a
// stream that reaches its end marker or its last row). Gives the reason when a part is cut
// short, nothing when the file is whole or its layout is one the picture reader judges itself.
std::optional<QString> BmpCutShort(std::span<const std::uint8_t> file);

} // namespace tk
