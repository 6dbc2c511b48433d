#pragma once
#include "records/SymbolImage.h"
#include "toolkit/Font.h"
#include <QImage>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

namespace records {

// Background and transparent colour of text images.
constexpr tk::Colour kTextPaper = tk::clWhite;

// The display form of a stored pin name: a "/" splits it in two parts; characters with bit 7
// set mark their part, which is shown behind the "/" (a marked name alone gets a leading "/").
std::string PinNameText(std::string_view storedName);

// A text's picture with its pixels that are not white (kTextPaper) marked one bit each, so
// that laying it on a symbol visits only those.
struct TextPicture {
    explicit TextPicture(QImage picture);
    QImage image;
    SymbolImage opaque;
};

// The text in the font's colour on white, exactly as large as the text measures; `turned`
// gives it a quarter turn anticlockwise, so that it reads from bottom to top. Pictures are kept
// for reuse: pin numbers and names repeat across a drawing's symbols.
std::shared_ptr<const TextPicture> MakeTextPicture(const QString& text, const tk::Font& font, bool turned);

// What a pin shows beside or inside the body.
enum class PinLabelKind : char { Number, Name };
// A pin number or name as a symbol shows it: the display text and its picture.
struct PinLabel {
    QString text;
    std::shared_ptr<const TextPicture> picture;
};
// The label of a pin whose number or name field holds the characters `stored`, in `font`,
// turned or not: a number as its Windows-1252 text, a name as PinNameText gives it. Labels are
// kept by their stored characters, so a repaint neither converts texts nor renders them again.
PinLabel MakePinLabel(PinLabelKind kind, std::string_view stored, const tk::Font& font, bool turned);

} // namespace records
