/*
 * Mirrors the edit's move, show and hide events onto a sibling label, since Qt moves only children
 * along with a widget.
 */
#include "LabeledEdit.h"
#include <QLabel>

namespace tk {

namespace {
constexpr int kLabelSpacing = 3; // pixels between the label's bottom and the edit's top
} // namespace

TLabeledEdit::TLabeledEdit(const QString& caption, QWidget* parent)
    : QLineEdit(parent), mLabel(new QLabel(caption, parent))
{
    mLabel->setBuddy(this);
    PlaceLabel();
}

void TLabeledEdit::PlaceLabel()
{
    // Sized first because the height sets the top: an edit at y 50 with a 16-pixel label puts it
    // at 31.
    mLabel->adjustSize();
    mLabel->move(x(), y() - mLabel->height() - kLabelSpacing);
}

void TLabeledEdit::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

void TLabeledEdit::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    PlaceLabel();
    mLabel->show();
}

void TLabeledEdit::hideEvent(QHideEvent* event)
{
    QLineEdit::hideEvent(event);
    mLabel->hide();
}

} // namespace tk
