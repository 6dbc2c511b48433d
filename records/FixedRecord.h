#pragma once
#include "core/ByteCursor.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace records {

// Where the coordinates stand, as unsigned 16-bit values: the position of a Junction,
// Annotate or Mod0x60 record, and the two corners of a LineData or DocBox record.
constexpr std::size_t kXOffset = 1;
constexpr std::size_t kYOffset = 3;
constexpr std::size_t kX1Offset = kXOffset;
constexpr std::size_t kY1Offset = kYOffset;
constexpr std::size_t kX2Offset = 5;
constexpr std::size_t kY2Offset = 7;

// Copies the next N bytes at the cursor into an owned array and moves the cursor past them;
// throws core::TruncatedRecord when fewer than N bytes are left. Always inlined: the loader
// builds a million small records a second through it, and a call each costs a third of that.
template <std::size_t N>
[[gnu::always_inline]] inline std::array<std::uint8_t, N> TakeFixed(core::ByteCursor& cursor)
{
    std::array<std::uint8_t, N> copy;
    std::memcpy(copy.data(), cursor.Take(N).data(), N);
    return copy;
}

} // namespace records
