/*
 * Reads the fields of a pin from its own copy of the 16-byte block, decoding them anew on each
 * call. Side, type and length values beyond their limits are capped here, so that drawing and
 * listing can use them as indexes and sizes directly. Texts come in two forms, as an Asciil object
 * or as a view into the copied block.
 */
#include "BitmapPin.h"
#include <algorithm>

namespace records {

namespace {
// Indexed by Side(), so the letters must keep the order of PinSide: 0 is L, 1 is B, 2 is R, 3 is
// T.
constexpr std::string_view kSideLetters = "LBRT";
constexpr int kLastSide = sideTop;
constexpr int kLastTypeCode = static_cast<int>(PinTypeNames.size()) - 1;
constexpr std::size_t kLongestField = 256; // length byte + 255 characters

// The characters a text field holds by its length byte, which is read as at most the field's
// capacity.
std::span<const std::uint8_t> StoredCharacters(std::span<const std::uint8_t> field)
{
    // A 5-byte number field with length byte 9 yields 4 characters; an empty field has no length
    // byte to read.
    return field.empty() ? field : field.subspan(1, std::min<std::size_t>(field[0], field.size() - 1));
}

// A text field read as ReadTextField reads it, without copying.
std::optional<std::string_view> FieldChars(std::span<const std::uint8_t> field)
{
    const auto characters = StoredCharacters(field);
    if (characters.empty())
        return std::nullopt;
    const auto end = std::find(characters.begin(), characters.end(), std::uint8_t{0});
    // The view points into the pin's block and must not outlive the BitmapPin. A non-zero length
    // whose first character is zero gives an empty view, not nullopt.
    return std::string_view(reinterpret_cast<const char*>(characters.data()), static_cast<std::size_t>(end - characters.begin()));
}
} // namespace

core::Asciil ReadTextField(std::span<const std::uint8_t> field)
{
    if (field.empty())
        return core::Asciil(field);
    // The length byte written below can count at most 255 characters, hence the cut to 256 bytes.
    const auto characters = StoredCharacters(field.first(std::min(field.size(), kLongestField)));
    std::array<std::uint8_t, kLongestField> stored{};
    stored[0] = static_cast<std::uint8_t>(characters.size());
    std::copy(characters.begin(), characters.end(), stored.begin() + 1);
    return core::Asciil(std::span<const std::uint8_t>(stored.data(), 1 + characters.size()));
}

BitmapPin::BitmapPin(std::span<const std::uint8_t, bitmap_layout::kPinBlockSize> block)
{
    std::copy(block.begin(), block.end(), mBlock.begin());
}

int BitmapPin::TypeCode() const
{
    // Flags of 0x95 shift to 9 and are capped to 6, the last entry of PinTypeNames.
    return std::min(Flags() >> bitmap_layout::kPinTypeShift, kLastTypeCode);
}

int BitmapPin::Side() const
{
    return std::min<int>(mBlock[bitmap_layout::kPinSide], kLastSide);
}

core::Asciil BitmapPin::Number() const
{
    return ReadTextField(std::span(mBlock).subspan(bitmap_layout::kPinNumber, bitmap_layout::kPinNumberFieldSize));
}

core::Asciil BitmapPin::Name() const
{
    return ReadTextField(std::span(mBlock).subspan(bitmap_layout::kPinName, bitmap_layout::kPinNameFieldSize));
}

std::optional<std::string_view> BitmapPin::NumberChars() const
{
    return FieldChars(std::span(mBlock).subspan(bitmap_layout::kPinNumber, bitmap_layout::kPinNumberFieldSize));
}

std::optional<std::string_view> BitmapPin::NameChars() const
{
    return FieldChars(std::span(mBlock).subspan(bitmap_layout::kPinName, bitmap_layout::kPinNameFieldSize));
}

std::string BitmapPin::ListingLine() const
{
    std::string line(1, kSideLetters[static_cast<std::size_t>(Side())]);
    line += std::to_string(Position());
    line += "   ";
    line += Number().ToText();
    line += "    '";
    line += Name().ToText();
    line += "'         ";
    line += PinTypeNames[static_cast<std::size_t>(TypeCode())];
    return line;
}

} // namespace records
