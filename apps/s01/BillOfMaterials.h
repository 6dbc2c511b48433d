#pragma once
#include "Components.h"
#include <QByteArray>

namespace s01 {

// One line of a bill of materials: the parts of one value and package.
struct BomLine {
    std::vector<std::string> references; // natural order
    std::string value, package;          // Windows-1252 bytes
};

// The lines of `components` (given in natural order of references), one per value and
// package, in the order of their first references.
std::vector<BomLine> BomLines(const std::vector<Component>& components);

// "Reference,Value,Package,Quantity", then one line per BomLine, its references joined by ", ";
// texts as the records hold them (Windows-1252), lines ending in CR LF.
QByteArray BomCsv(const std::vector<BomLine>& lines);
// {"parts": [{"references": [...], "value", "package", "quantity"}]} in UTF-8.
QByteArray BomJson(const std::vector<BomLine>& lines);

} // namespace s01
