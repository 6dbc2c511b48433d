#pragma once
#include "NumberText.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace recorddump {

// Builds one listing line field by field straight into a reused buffer: fields are joined by
// commas and quoted (inner quotes doubled) for a blank, a comma, a double quote or a control
// character of code 1 to 31; a zero byte (an empty marker byte) is written as it stands.
class CsvLineBuilder {
public:
    // Starts a new line; the text given by Line() before is gone.
    void Start()
    {
        mUsed = 0;
        mFirst = true;
    }
    std::string_view Line() const { return {mLine.data(), mUsed}; }

    void Text(std::string_view text) { Add(text); }
    void Character(std::uint8_t byte) { Add(std::string_view(reinterpret_cast<const char*>(&byte), 1)); }
    void Decimal(unsigned value);
    // Two numbers apart by a blank ("%u %u").
    void DecimalPair(unsigned first, unsigned second);
    // `count` bytes (at most kMaxHexBytes) as two lower-case hexadecimal digits each, apart by
    // blanks ("%02x %02x ...").
    void HexBytes(const std::uint8_t* bytes, std::size_t count);
    // `prefix`, then `value` in upper-case hexadecimal of at least four digits ("%s%04zX").
    void TaggedHex(std::string_view prefix, std::size_t value);

    static constexpr std::size_t kMaxHexBytes = 8;

private:
    void Add(const char* begin, const char* end) { Add(std::string_view(begin, static_cast<std::size_t>(end - begin))); }
    void Add(std::string_view field);
    // Every field is written in place: Open puts the delimiter before it, makes room for
    // `longest` characters and gives where they go; Close ends the field. A number field is not
    // scanned: it is quoted exactly when it holds a blank.
    char* Open(std::size_t longest, bool quoted);
    void Close(char* end, bool quoted);

    std::string mLine;     // grows to the longest line once; only its first mUsed characters count
    std::size_t mUsed = 0;
    std::string mTagged;   // a field of a text and a number: the text has no fixed limit
    bool mFirst = true;
};

} // namespace recorddump
