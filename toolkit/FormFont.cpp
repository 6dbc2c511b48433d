/*
 * Sets the font and text colours on the form widget alone, from where Qt passes them on to child
 * widgets that have not set their own.
 */
#include "FormFont.h"
#include <QPalette>
#include <QWidget>

namespace tk {

namespace {
constexpr int kDesignFontPoints = 12; // 16 pixels at 96 dpi
} // namespace

Font DesignFormFont()
{
    Font font;
    font.name = QStringLiteral("MS Sans Serif");
    font.size = kDesignFontPoints;
    font.colour = clBlue;
    font.bold = true;
    return font;
}

void ApplyFormFont(QWidget& form, const Font& font, DisabledText disabled)
{
    QFont qfont = font.ToQFont();
    // Window texts are drawn smoothly; only canvases need aliased glyphs.
    qfont.setStyleStrategy(QFont::PreferDefault);
    form.setFont(qfont);
    // Starting from the present palette leaves the other roles, such as backgrounds, as they are.
    QPalette palette = form.palette();
    const QColor colour = QColor::fromRgb(ToQRgb(font.colour));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        if (disabled == DisabledText::FontColour) {
            // Without a group this sets Active, Inactive and Disabled together; the loop below
            // leaves Disabled as the palette had it.
            palette.setColor(role, colour);
            continue;
        }
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role, colour);
    }
    form.setPalette(palette);
}

} // namespace tk
