#pragma once
#include "core/Asciil.h"
#include "records/BitmapLayout.h"
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace records {

// Sides of the body a pin stands on, in the record's numbering.
enum PinSide : int { sideLeft = 0, sideBottom = 1, sideRight = 2, sideTop = 3 };

// Names of the pin type codes 0 to 6, one table for all symbols.
inline constexpr std::array<std::string_view, 7> PinTypeNames = {"IN", "OUT", "I/O", "HiZ", "OC", "Pwr", "Passive"};

// A length-prefixed text field of a record copy; a length byte above the field's capacity is
// read as that capacity, so no text reaches into the next field.
core::Asciil ReadTextField(std::span<const std::uint8_t> field);

// One pin block of a Bitmap record, kept as its 16-byte copy. Fields outside the format's
// limits read as the nearest value inside them (side 3, type code 6, texts cut to their field).
class BitmapPin {
public:
    explicit BitmapPin(std::span<const std::uint8_t, bitmap_layout::kPinBlockSize> block);

    std::uint8_t Unit() const { return mBlock[bitmap_layout::kPinUnit]; }
    bool HasBubble() const { return Flags() & bitmap_layout::kPinBubble; }
    bool HasClock() const { return Flags() & bitmap_layout::kPinClock; }
    bool IsHidden() const { return Flags() & bitmap_layout::kPinHidden; }
    int TypeCode() const;
    int Side() const;
    int Position() const { return mBlock[bitmap_layout::kPinPosition]; }
    core::Asciil Number() const;
    core::Asciil Name() const;
    // The same texts read in place, for drawing: the characters up to the first zero byte;
    // none when the length byte is 0.
    std::optional<std::string_view> NumberChars() const;
    std::optional<std::string_view> NameChars() const;

    // "%c%d   %s    '%s'         %s": side letter, position, number, stored name, type name.
    std::string ListingLine() const;

private:
    std::uint8_t Flags() const { return mBlock[bitmap_layout::kPinFlags]; }

    std::array<std::uint8_t, bitmap_layout::kPinBlockSize> mBlock;
};

} // namespace records
