#pragma once
#include "records/BitmapPin.h"
#include "records/SymbolGeometry.h"
#include "records/SymbolImage.h"
#include <cstdint>
#include <span>
#include <vector>

namespace records {

// The bytes of picture `pictureNumber` of the area, its lead byte first: empty for 0 (no
// picture) and for a picture that starts beyond the area.
std::span<const std::uint8_t> PictureOf(std::uint8_t pictureNumber, std::span<const std::uint8_t> pictureArea);

// Builds the image of a unit: its picture (number `pictureNumber` of the
// area, 0 for none: then the outline of the body), turned and mirrored by the geometry, and
// the lines, bubbles and clock wedges of every visible pin. Picture bytes beyond the area read
// as background, so nothing outside the record is read.
SymbolImage PaintSymbol(const SymbolGeometry& geometry, std::uint8_t pictureNumber,
                        std::span<const std::uint8_t> pictureArea, const std::vector<BitmapPin>& pins, int pinStyle);

} // namespace records
