/*
 * Converts between a font and its comma text, with StoredFont between them to record which parts
 * the text gave. For example, "Arial,10,0x000000ff,Bold" parses to name Arial, size 10, colour 255
 * and bold, and FontText builds its items in the same order. ApplyStoredFont then keeps the
 * target's own name, size or colour where the text gave none.
 */
#include "FontText.h"
#include "toolkit/IniFile.h"
#include "toolkit/StringList.h"
#include <QStringList>

namespace settings {

namespace {
const QString kBold = QStringLiteral("Bold");
const QString kItalic = QStringLiteral("Italic");
const QString kHexMark = QStringLiteral("0x");
} // namespace

StoredFont ParseFontText(const QString& value)
{
    const QStringList items = tk::SplitCommaText(value);
    StoredFont stored;
    if (!items.isEmpty())
        stored.name = items[0];
    if (items.size() > 1)
        stored.size = tk::IniFile::ParseInteger(items[1]);
    if (value.contains(kHexMark)) {
        const auto colour = items.size() > 2 ? tk::IniFile::ParseInteger(items[2]) : std::nullopt;
        stored.colour = static_cast<tk::Colour>(colour.value_or(0));
    }
    // Style words are looked for among all items, so they count even when the size or colour is
    // left out.
    for (const QString& item : items) {
        stored.bold = stored.bold || item.compare(kBold, Qt::CaseInsensitive) == 0;
        stored.italic = stored.italic || item.compare(kItalic, Qt::CaseInsensitive) == 0;
    }
    return stored;
}

QString FontText(const tk::Font& font)
{
    QStringList items{font.name, QString::number(font.size), QString::asprintf("0x%08x", font.colour)};
    if (font.bold)
        items << kBold;
    if (font.italic)
        items << kItalic;
    return tk::CommaText(items);
}

void ApplyStoredFont(const StoredFont& stored, tk::Font& font)
{
    if (stored.name)
        font.name = *stored.name;
    if (stored.size)
        font.size = *stored.size;
    if (stored.colour)
        font.colour = *stored.colour;
    // Unlike the parts above, style has no "not given" state: text without "Bold" turns bold off.
    font.bold = stored.bold;
    font.italic = stored.italic;
}

} // namespace settings
