#pragma once
#include "core/ObjectList.h"
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace symbolinsert {

// A record that runs past the end of a drawing image: where it starts and its type code.
struct CutShortRecord {
    std::size_t offset = 0;
    std::uint8_t type = 0;
};

// Walks a drawing image from its first byte and appends, in file order, an object for every
// Header and Bitmap record to `objects`; every other record is passed over by exactly its own
// length (an unknown type code by one block). A record that runs past the end of the image
// stops the walk before it and is returned; the image itself is never changed.
std::optional<CutShortRecord> WalkImage(std::span<const std::uint8_t> image, core::ObjectList& objects);

} // namespace symbolinsert
