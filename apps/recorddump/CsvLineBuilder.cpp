/*
 * Appends fields to one line in a buffer kept between lines. A writer asks Open for room for its
 * longest text, writes at the pointer it gets and passes the end to Close, which fixes the used
 * length. The two calls must pair up, and a pointer from an earlier Open must not be kept, since a
 * later one may move the buffer.
 */
#include "CsvLineBuilder.h"
#include "toolkit/StringList.h"
#include <algorithm>
#include <cstring>

namespace recorddump {

namespace {
constexpr char kDelimiter = ',';
constexpr char kQuote = '"';
constexpr std::size_t kTagDigits = 4; // the least digits of a tagged number
} // namespace

void CsvLineBuilder::Decimal(unsigned value)
{
    Close(WriteDecimal(Open(kMaxDecimalDigits, false), value), false);
}

void CsvLineBuilder::DecimalPair(unsigned first, unsigned second)
{
    char* end = WriteDecimal(Open(2 * kMaxDecimalDigits + 1, true), first);
    *end++ = ' ';
    Close(WriteDecimal(end, second), true);
}

void CsvLineBuilder::HexBytes(const std::uint8_t* bytes, std::size_t count)
{
    // The clamp keeps the text within the room asked for below: eight bytes take 16 digits and 7
    // blanks, 23 of 24 characters.
    count = std::min(count, kMaxHexBytes);
    const bool quoted = count > 1; // blanks stand between the bytes
    char* end = Open(3 * kMaxHexBytes, quoted);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            *end++ = ' ';
        end = WriteHexByte(end, bytes[i]);
    }
    Close(end, quoted);
}

void CsvLineBuilder::TaggedHex(std::string_view prefix, std::size_t value)
{
    // Built apart from the line because the prefix may need quoting, which Add settles on the
    // whole field.
    mTagged.resize(prefix.size() + kMaxHexDigits);
    char* const begin = mTagged.data();
    std::memcpy(begin, prefix.data(), prefix.size());
    Add(begin, WriteHex(begin + prefix.size(), value, kTagDigits));
}

char* CsvLineBuilder::Open(std::size_t longest, bool quoted)
{
    // Room for a delimiter, the field and two quotes.
    const std::size_t room = mUsed + 1 + longest + 2;
    if (mLine.size() < room)
        mLine.resize(std::max(room, 2 * mLine.size()));
    char* out = mLine.data() + mUsed;
    if (!mFirst)
        *out++ = kDelimiter;
    mFirst = false;
    if (quoted)
        *out++ = kQuote;
    return out;
}

void CsvLineBuilder::Close(char* end, bool quoted)
{
    if (quoted)
        *end++ = kQuote;
    mUsed = static_cast<std::size_t>(end - mLine.data());
}

void CsvLineBuilder::Add(std::string_view field)
{
    // The field quotes itself where it must.
    char* out = Open(tk::DelimitedItemRoom(field.size()), false);
    Close(tk::WriteDelimitedItem(out, field, kDelimiter, kQuote, tk::ZeroByte::AsItStands), false);
}

} // namespace recorddump
