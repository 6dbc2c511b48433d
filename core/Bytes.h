#pragma once
#include <cstddef>
#include <cstdint>

namespace core {

// Little-endian field access by fixed offset into a record's own byte copy.
inline std::uint8_t ReadU8(const std::uint8_t* p) { return p[0]; }
inline std::int8_t ReadS8(const std::uint8_t* p) { return static_cast<std::int8_t>(p[0]); }
inline std::uint16_t ReadU16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline void WriteU16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = static_cast<std::uint8_t>(v & 0xFF);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

constexpr std::size_t kBlockSize = 16; // every record is a whole number of 16-byte blocks

} // namespace core
