/*
 * Joins items into delimited text and splits such text again, working on bytes throughout; the Qt
 * string forms convert to UTF-8 and back around the byte forms. Splitting is one forward pass over
 * a single index. A list holding one empty item is written as empty text, which reads back as no
 * items.
 */
#include "StringList.h"
#include <algorithm>

namespace tk {

namespace {

// Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
// letters would count as blanks.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

} // namespace

void AppendDelimitedItem(std::string& text, std::string_view item, char delimiter, char quote, ZeroByte zero)
{
    // Grows to the worst case, writes in place, then cuts to the end reached: a"b has room for 8
    // characters and uses 6. `item` must not point into `text`, since growing may move it.
    const std::size_t size = text.size();
    text.resize(size + DelimitedItemRoom(item.size()));
    char* const begin = text.data();
    text.resize(static_cast<std::size_t>(WriteDelimitedItem(begin + size, item, delimiter, quote, zero) - begin));
}

std::string DelimitedText(const std::vector<std::string>& items, char delimiter, char quote, ZeroByte zero)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text.push_back(delimiter);
        AppendDelimitedItem(text, items[i], delimiter, quote, zero);
    }
    return text;
}

// For example, a b,"c,d", gives four items: a, b, c,d and an empty one.
std::vector<std::string> SplitDelimited(std::string_view text, char delimiter, char quote)
{
    std::vector<std::string> items;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && IsBlankOrControl(text[i]))
            ++i;
    };
    skipBlanks();
    while (i < text.size()) {
        std::string item;
        if (text[i] == quote) {
            ++i;
            // A quote never closed runs to the end of the text, and what was gathered still
            // becomes an item.
            while (i < text.size()) {
                if (text[i] == quote) {
                    if (i + 1 < text.size() && text[i + 1] == quote) {
                        item.push_back(quote);
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item.push_back(text[i++]);
            }
            // Anything after the closing quote up to the next delimiter or blank is dropped.
            while (i < text.size() && text[i] != delimiter && !IsBlankOrControl(text[i]))
                ++i;
        } else {
            while (i < text.size() && text[i] != delimiter && !IsBlankOrControl(text[i]))
                item.push_back(text[i++]);
        }
        // Pushed even when empty, so a,,b keeps its empty middle item.
        items.push_back(std::move(item));
        skipBlanks();
        if (i < text.size() && text[i] == delimiter) {
            ++i;
            skipBlanks();
            if (i >= text.size())
                items.emplace_back(); // a trailing delimiter ends in an empty item
        }
    }
    return items;
}

QString CommaText(const QStringList& items)
{
    std::vector<std::string> bytes;
    bytes.reserve(static_cast<std::size_t>(items.size()));
    // In UTF-8 every byte of a non-ASCII character is 0x80 or above, so none is mistaken for a
    // comma, quote or blank.
    for (const QString& item : items)
        bytes.push_back(item.toStdString());
    return QString::fromStdString(CommaText(bytes));
}

QStringList SplitCommaText(const QString& text)
{
    QStringList items;
    for (const std::string& item : SplitCommaText(std::string_view(text.toStdString())))
        items.append(QString::fromStdString(item));
    return items;
}

} // namespace tk
