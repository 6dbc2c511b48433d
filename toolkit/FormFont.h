#pragma once
#include "Font.h"

class QWidget;

namespace tk {

// The font the programs' windows are designed with: MS Sans Serif, bold, blue, 16 pixels high.
Font DesignFormFont();

// What disabled controls show: the font's colour too, or the platform's greyed text (the
// settings windows, whose disabled controls must look disabled).
enum class DisabledText { FontColour, Greyed };

// Gives a window and the controls it holds `font`, its colour included (as a form's font is
// inherited by its controls).
void ApplyFormFont(QWidget& form, const Font& font = DesignFormFont(), DisabledText disabled = DisabledText::FontColour);

} // namespace tk
