#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// An owned text of at most 255 single-byte characters, kept in its stored form: a length
// byte followed by the characters, as texts stand inside records.
class Asciil {
public:
    static constexpr std::size_t kMaxLength = 255;

    Asciil(); // "<unassigned>"
    // Copies the length-prefixed run at the start of `stored`; never reads past the span
    // (a length byte beyond it keeps only the characters that are there).
    explicit Asciil(std::span<const std::uint8_t> stored);
    Asciil(const Asciil&) = delete;
    Asciil& operator=(const Asciil&) = delete;

    void AssignText(std::string_view text);
    void AssignRaw(std::span<const std::uint8_t> source);

    std::size_t Length() const { return mStored[0]; }
    bool IsEmpty() const { return Length() == 0; }
    // The characters up to the first zero byte among them.
    std::string ToText() const;
    void DeleteChars(std::size_t index, std::size_t count); // 1-based index
    std::span<const std::uint8_t> Bytes() const { return mStored; }
    std::size_t StoredSize() const { return Length() + 1; }

private:
    std::vector<std::uint8_t> mStored;
};

// Writes `text` as a length-prefixed field into `width` bytes (width <= 256): zero-filled,
// length cut to width - 1.
void StoreFixed(std::uint8_t* destination, std::size_t width, std::string_view text);

} // namespace core
