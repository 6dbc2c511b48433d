#pragma once
#include "toolkit/Font.h"
#include <QImage>
#include <QString>
#include <string>
#include <string_view>

namespace records {

// Background and transparent colour of text images.
constexpr tk::Colour kTextPaper = tk::clWhite;

// The display form of a stored pin name: a "/" splits it in two parts; characters with bit 7
// set mark their part, which is shown behind the "/" (a marked name alone gets a leading "/").
std::string PinNameText(std::string_view storedName);

// The text in the font's colour on white, exactly as large as the text measures; `turned`
// gives it a quarter turn anticlockwise, so that it reads from bottom to top.
QImage MakeTextImage(const QString& text, const tk::Font& font, bool turned);

} // namespace records
