/*
 * Converts between Windows-1252 bytes and Qt strings, one byte per UTF-16 unit, with a table for
 * the bytes whose Unicode values differ from Latin-1.
 */
#include "Cp1252.h"
#include <array>

namespace tk {

namespace {

// Unicode of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr unsigned kHighStart = 0x80;
constexpr unsigned kHighEnd = 0xA0;

} // namespace

QString FromCp1252(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Byte 0x80 takes entry 0, U+20AC, while 0xE9 is outside the range and stays U+00E9.
        if (byte >= kHighStart && byte < kHighEnd)
            text.append(QChar(kHighControls[byte - kHighStart]));
        else
            text.append(QChar(static_cast<char16_t>(byte)));
    }
    return text;
}

std::string ToCp1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // Units from 0x80 to 0x9F are left to the table search, where those the code page leaves
        // undefined, such as 0x81, map to themselves.
        if (u < kHighStart || (u >= kHighEnd && u <= 0xFF)) {
            bytes.push_back(static_cast<char>(u));
            continue;
        }
        // A character stored as a surrogate pair becomes two question marks, one for each half.
        char mapped = '?';
        for (unsigned i = 0; i < kHighControls.size(); ++i)
            if (kHighControls[i] == u)
                mapped = static_cast<char>(kHighStart + i);
        bytes.push_back(mapped);
    }
    return bytes;
}

} // namespace tk
