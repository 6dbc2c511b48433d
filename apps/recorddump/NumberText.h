#pragma once
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>

namespace recorddump {

// Numbers as the listing writes them, at `out`, which has room; each gives the end of what it
// wrote. What printf's %u, %0*zX and %02x give, without parsing a format or allocating.

constexpr std::size_t kMaxDecimalDigits = 20; // of a 64-bit value
constexpr std::size_t kMaxHexDigits = 16;

// `value` in decimal.
inline char* WriteDecimal(char* out, std::uint64_t value)
{
    return std::to_chars(out, out + kMaxDecimalDigits, value).ptr;
}

// `value` in upper-case hexadecimal, zero-padded to at least `width` digits.
inline char* WriteHex(char* out, std::uint64_t value, std::size_t width)
{
    constexpr const char* kDigits = "0123456789ABCDEF";
    std::size_t count = 1;
    while (count < kMaxHexDigits && (value >> (4 * count)) != 0)
        ++count;
    count = std::max(count, width);
    for (std::size_t i = count; i-- > 0; value >>= 4)
        out[i] = kDigits[value & 0xF];
    return out + count;
}

// A byte as two lower-case hexadecimal digits.
inline char* WriteHexByte(char* out, std::uint8_t byte)
{
    constexpr const char* kDigits = "0123456789abcdef";
    out[0] = kDigits[byte >> 4];
    out[1] = kDigits[byte & 0xF];
    return out + 2;
}

} // namespace recorddump
