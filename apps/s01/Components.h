#pragma once
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace records { class Bitmap; }

namespace s01 {

// One part of a drawing: every unit drawn with one reference, joined.
struct Component {
    std::string reference, value, package; // Windows-1252 bytes, from the first unit in file order
    std::vector<const records::Bitmap*> units; // in file order
};

// The parts of `symbols`, references in natural order (R2 before R10). A symbol without a
// designation names no part and is left out; a unit whose value or package differs from the
// first unit of its reference keeps the first unit's texts. Both add a line to `warnings`.
std::vector<Component> CollectComponents(const std::vector<const records::Bitmap*>& symbols, QStringList& warnings);

// Where a symbol stands, for messages: "U1:A at (340, 200)", or "the symbol at (340, 200)"
// without a designation.
QString SymbolPlace(const records::Bitmap& symbol);

} // namespace s01
