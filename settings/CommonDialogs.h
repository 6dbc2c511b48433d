#pragma once
#include "toolkit/Colour.h"
#include "toolkit/Font.h"

namespace settings {

// The system colour dialog as a form holds it: preset with `Color`, which takes the choice.
class ColourDialog {
public:
    tk::Colour Color = tk::clBlack;
    // False when cancelled; `Color` is then unchanged.
    bool Execute();
};

// The system font dialog as a form holds it: it opens with `Font`, which takes the choice.
class FontDialog {
public:
    FontDialog() = default;
    explicit FontDialog(const tk::Font& font) : Font(font) {}
    tk::Font Font;
    // False when cancelled; `Font` is then unchanged.
    bool Execute();
};

} // namespace settings
