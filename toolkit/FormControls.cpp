/*
 * Builds form controls with their caption, object name and pixel position set, ready for use
 * without a layout. The parent widget owns the result; with a null parent the caller does.
 */
#include "FormControls.h"
#include "LabeledEdit.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace tk {

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, QPoint pos)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(QRect(pos, kButtonSize));
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter could then
    // click it.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption, QPoint pos, bool checked)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    // The hint covers box and caption, so the caption must be set before. A hint of 60 gives width
    // 60; one of 130 gives 97 and the caption is clipped.
    box->setGeometry(pos.x(), pos.y(), std::min(kCheckBoxSize.width(), box->sizeHint().width()), kCheckBoxSize.height());
    return box;
}

QGroupBox* MakeGroupBox(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, QPoint pos)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->move(pos);
    label->adjustSize();
    return label;
}

TLabeledEdit* MakeLabeledEdit(QWidget* parent, const QString& name, const QString& caption, QPoint pos, int width)
{
    auto* edit = new TLabeledEdit(caption, parent);
    edit->setObjectName(name);
    edit->setGeometry(QRect(pos, QSize(width, kEditHeight)));
    return edit;
}

} // namespace tk
