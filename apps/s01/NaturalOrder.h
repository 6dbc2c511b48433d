#pragma once
#include <string_view>

namespace s01 {

// Orders texts as people read references: runs of digits compare by their number, so R2 comes
// before R10; other characters compare by their byte values. Equal numbers with different
// leading zeros, and otherwise equal texts, fall back to plain byte order.
bool NaturalLess(std::string_view a, std::string_view b);

} // namespace s01
