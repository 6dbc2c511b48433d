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

void CsvLineBuilder::Decimal(unsigned value) { Add(mScratch.data(), WriteDecimal(mScratch.data(), value)); }

void CsvLineBuilder::DecimalPair(unsigned first, unsigned second)
{
    char* end = WriteDecimal(mScratch.data(), first);
    *end++ = ' ';
    Add(mScratch.data(), WriteDecimal(end, second));
}

void CsvLineBuilder::HexBytes(const std::uint8_t* bytes, std::size_t count)
{
    count = std::min(count, kMaxHexBytes);
    char* end = mScratch.data();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            *end++ = ' ';
        end = WriteHexByte(end, bytes[i]);
    }
    Add(mScratch.data(), end);
}

void CsvLineBuilder::TaggedHex(std::string_view prefix, std::size_t value)
{
    mTagged.resize(prefix.size() + kMaxHexDigits);
    char* const begin = mTagged.data();
    std::memcpy(begin, prefix.data(), prefix.size());
    Add(begin, WriteHex(begin + prefix.size(), value, kTagDigits));
}

void CsvLineBuilder::Add(std::string_view field)
{
    const std::size_t room = mUsed + 1 + tk::DelimitedItemRoom(field.size());
    if (mLine.size() < room)
        mLine.resize(std::max(room, 2 * mLine.size()));
    char* out = mLine.data() + mUsed;
    if (!mFirst)
        *out++ = kDelimiter;
    mFirst = false;
    mUsed = static_cast<std::size_t>(tk::WriteDelimitedItem(out, field, kDelimiter, kQuote, tk::ZeroByte::AsItStands) -
                                     mLine.data());
}

} // namespace recorddump
