#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace tk {

// Record texts are single bytes in the Windows-1252 code page; only screen and printer decode them.
QString FromCp1252(std::string_view bytes);
// Encodes typed text for the files; characters outside the code page become '?'.
std::string ToCp1252(const QString& text);

} // namespace tk
