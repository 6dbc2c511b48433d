#pragma once
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// Whether a zero byte in an item makes it quoted, as the other control characters do.
enum class ZeroByte { Quoted, AsItStands };

// Delimited text: items joined by `delimiter`; an item holding a blank, the delimiter, the
// quote or a control character is quoted with inner quotes doubled; an empty item is nothing.
// Byte form: works on record bytes (Windows-1252) without re-encoding them.
std::string DelimitedText(const std::vector<std::string>& items, char delimiter = ',', char quote = '"',
                          ZeroByte zero = ZeroByte::Quoted);
// Appends one item to `text` as DelimitedText writes it (quoted where it must be), without the
// delimiter before it: for callers that build long texts item by item without allocating.
void AppendDelimitedItem(std::string& text, std::string_view item, char delimiter = ',', char quote = '"',
                         ZeroByte zero = ZeroByte::Quoted);
// The most characters WriteDelimitedItem writes for an item of `size` characters.
constexpr std::size_t DelimitedItemRoom(std::size_t size) { return 2 * size + 2; }
// The same written at `out`, which has room for DelimitedItemRoom(item.size()) characters; gives
// the end of what was written. For callers that format many items into one buffer of their own.
inline char* WriteDelimitedItem(char* out, std::string_view item, char delimiter = ',', char quote = '"',
                                ZeroByte zero = ZeroByte::Quoted)
{
    const auto needsQuotes = [&](char c) {
        return static_cast<unsigned char>(c) <= ' ' ? c != '\0' || zero == ZeroByte::Quoted : c == delimiter || c == quote;
    };
    if (std::none_of(item.begin(), item.end(), needsQuotes))
        return std::copy(item.begin(), item.end(), out);
    *out++ = quote;
    for (char c : item) {
        *out++ = c;
        if (c == quote)
            *out++ = quote; // an inner quote is doubled
    }
    *out++ = quote;
    return out;
}
// Reading: blanks around items are skipped, an unquoted blank also ends an item, and a quoted
// item keeps everything between its quotes.
std::vector<std::string> SplitDelimited(std::string_view text, char delimiter = ',', char quote = '"');

// Comma text: delimited text with ',' and '"'.
inline std::string CommaText(const std::vector<std::string>& items) { return DelimitedText(items); }
inline std::vector<std::string> SplitCommaText(std::string_view text) { return SplitDelimited(text); }

// The same for Qt strings (settings values, font names).
QString CommaText(const QStringList& items);
QStringList SplitCommaText(const QString& text);

} // namespace tk
