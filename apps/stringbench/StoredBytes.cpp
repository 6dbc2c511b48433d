/*
 * Turns the stored bytes of an Asciil, length byte included, into readable hexadecimal text.
 */
#include "StoredBytes.h"
#include "toolkit/StringList.h"
#include <cstdio>
#include <string>
#include <vector>

namespace stringbench {

QString StoredBytesHex(const core::Asciil& text)
{
    constexpr char kSeparator = ' ';
    constexpr std::size_t kHexDigits = 2;
    std::vector<std::string> items;
    const auto bytes = text.Bytes();
    for (std::size_t i = 0; i < text.StoredSize(); ++i) {
        // Two digits and the terminating null that snprintf writes.
        char item[kHexDigits + 1];
        std::snprintf(item, sizeof item, "%02X", bytes[i]);
        items.emplace_back(item);
    }
    return QString::fromLatin1(tk::DelimitedText(items, kSeparator));
}

} // namespace stringbench
