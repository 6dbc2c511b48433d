#pragma once
#include "toolkit/Font.h"
#include <QString>
#include <optional>

// A font as the settings file stores it: comma text of the name, the point size, the colour as
// "0x%08x", then "Bold" and "Italic" when set.
namespace settings {

// What a stored font value says; a part it does not say is empty.
struct StoredFont {
    std::optional<QString> name;   // item 1
    std::optional<int> size;       // item 2, when it is a whole number
    std::optional<tk::Colour> colour; // item 3 (0 when unreadable), only when the value holds "0x"
    bool bold = false;             // an item equals "Bold" (any letter case)
    bool italic = false;           // an item equals "Italic" (any letter case)
};

StoredFont ParseFontText(const QString& value);
QString FontText(const tk::Font& font);

// Name, size (when given), colour (when given) and style of `stored` applied to `font`; the
// style becomes exactly bold and/or italic as stored.
void ApplyStoredFont(const StoredFont& stored, tk::Font& font);

} // namespace settings
