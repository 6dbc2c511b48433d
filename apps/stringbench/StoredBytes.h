#pragma once
#include "core/Asciil.h"
#include <QString>

namespace stringbench {

// The stored form of `text` in hexadecimal: each byte as two upper-case digits, joined by
// single spaces ("05 48 65 6C 6C 6F" for "Hello").
QString StoredBytesHex(const core::Asciil& text);

} // namespace stringbench
