/*
 * Gives a form a fixed size, so the user cannot resize it.
 */
#include "FormLook.h"
#include "toolkit/DesignedSize.h"
#include <QWidget>

namespace settings {

void SetDesignedSize(QWidget* form, int width, int height)
{
    form->setFixedSize(tk::DesignedClientSize(width, height));
}

} // namespace settings
