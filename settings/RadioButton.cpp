/*
 * Implements a radio button that a click can only check and that reports left double clicks by
 * signal.
 */
#include "RadioButton.h"
#include "FormLook.h"
#include <QMouseEvent>

namespace settings {

RadioButton::RadioButton(const QString& name, const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent)
{
    setObjectName(name);
}

void RadioButton::SetTkFont(const tk::Font& font)
{
    mFont = font;
    tk::ApplyFormFont(*this, font, tk::DisabledText::Greyed);
}

void RadioButton::nextCheckState()
{
    // The base class toggles here, which would uncheck a checked button whose autoExclusive is
    // off.
    setChecked(true);
}

void RadioButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QRadioButton::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    emit doubleClicked();
}

} // namespace settings
