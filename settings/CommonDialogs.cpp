/*
 * Opens each dialog through tk::Services() with the member's current value and copies the result
 * back only when one was chosen.
 */
#include "CommonDialogs.h"
#include "toolkit/Services.h"

namespace settings {

bool ColourDialog::Execute()
{
    const auto chosen = tk::Services().ChooseColour(Color);
    if (!chosen)
        return false;
    Color = *chosen;
    return true;
}

bool FontDialog::Execute()
{
    const auto chosen = tk::Services().ChooseFont(Font);
    if (!chosen)
        return false;
    Font = *chosen;
    return true;
}

} // namespace settings
