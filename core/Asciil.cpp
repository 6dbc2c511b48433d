/*
 * Keeps a text as a length byte followed by its characters. Every assignment leaves at least the
 * length byte in place and makes it agree with the characters held, which Length() and ToText()
 * rely on.
 */
#include "Asciil.h"

#include <algorithm>
#include <cstring>

namespace core {
namespace {

constexpr std::string_view kUnassigned = "<unassigned>"; // the text of a default Asciil

} // namespace

Asciil::Asciil() { AssignText(kUnassigned); }

Asciil::Asciil(std::span<const std::uint8_t> stored) { AssignRaw(stored); }

void Asciil::AssignText(std::string_view text)
{
    // A text of 300 characters keeps its first 255, the most a length byte can state.
    const std::size_t length = std::min(text.size(), kMaxLength);
    mStored.assign(length + 1, 0);
    mStored[0] = static_cast<std::uint8_t>(length);
    std::memcpy(mStored.data() + 1, text.data(), length);
}

void Asciil::AssignRaw(std::span<const std::uint8_t> source)
{
    if (source.empty()) {
        mStored.assign(1, 0);
        return;
    }
    // With 4 bytes that start with a length of 10, min(10, 3) keeps 3 characters, and the length
    // byte is rewritten to match.
    const std::size_t length = std::min<std::size_t>(source[0], source.size() - 1);
    mStored.assign(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(length + 1));
    mStored[0] = static_cast<std::uint8_t>(length);
}

std::string Asciil::ToText() const
{
    const auto characters = std::span(mStored).subspan(1);
    const auto end = std::find(characters.begin(), characters.end(), std::uint8_t{0});
    return std::string(characters.begin(), end);
}

void Asciil::DeleteChars(std::size_t index, std::size_t count)
{
    // Goes through ToText, so anything after an embedded zero byte is dropped even when the index
    // is out of range.
    std::string text = ToText();
    if (index >= 1 && index <= text.size())
        text.erase(index - 1, count);
    AssignText(text);
}

void StoreFixed(std::uint8_t* destination, std::size_t width, std::string_view text)
{
    if (width == 0)
        return;
    // Clearing comes before copying, so the text must not lie inside the destination.
    std::memset(destination, 0, width);
    const std::size_t length = std::min({text.size(), width - 1, Asciil::kMaxLength});
    destination[0] = static_cast<std::uint8_t>(length);
    std::memcpy(destination + 1, text.data(), length);
}

} // namespace core
