#pragma once
#include "core/ByteCursor.h"
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace records {

// Copies the next N bytes at the cursor into an owned array and moves the cursor past them;
// throws core::TruncatedRecord when fewer than N bytes are left.
template <std::size_t N>
std::array<std::uint8_t, N> TakeFixed(core::ByteCursor& cursor)
{
    const auto bytes = cursor.Take(N);
    std::array<std::uint8_t, N> copy{};
    std::copy(bytes.begin(), bytes.end(), copy.begin());
    return copy;
}

} // namespace records
