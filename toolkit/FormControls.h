#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tk {

class TLabeledEdit;

// Default sizes of the controls the forms were designed with.
constexpr QSize kButtonSize(75, 25);
constexpr QSize kCheckBoxSize(97, 17);
constexpr int kEditHeight = 24;

// The controls of the designed windows, each named as its form names it and placed at its
// designed pixel position. A button never becomes a dialog's default button.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, QPoint pos);
// At most the designed width: as wide as its caption needs, so that it ends where its text ends.
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption, QPoint pos, bool checked = false);
QGroupBox* MakeGroupBox(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry);
// A label as wide and high as its caption.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, QPoint pos);
// An edit of the designed height with its caption above it.
TLabeledEdit* MakeLabeledEdit(QWidget* parent, const QString& name, const QString& caption, QPoint pos, int width);

} // namespace tk
