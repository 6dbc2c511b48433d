#pragma once
#include "toolkit/FormFont.h"
#include <QPoint>
#include <QRect>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// How the settings windows and frames look as designed: their font, sizes and the controls
// they are built from, placed at the designed pixel positions.
namespace settings {

constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;

// Point size of a font designed by its character height in pixels, rounded like the toolkit.
constexpr int PointsFromPixels(int pixels)
{
    return (pixels * kPointsPerInch + kScreenDpi / 2) / kScreenDpi;
}

// Shows `widget` (and the children that inherit it) in `font`, text in the font's colour.
// Unlike tk::ApplyFormFont, disabled controls keep the platform's greyed text, so the line
// editor's controls show that they are disabled until a line type is picked.
void ApplyTkFont(QWidget* widget, const tk::Font& font);

// Fixes a form to the client area of its designed size (tk::DesignedClientSize).
void SetDesignedSize(QWidget* form, int width, int height);

// Default sizes of the designed controls.
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kCheckBoxWidth = 97;
constexpr int kCheckBoxHeight = 17;
constexpr int kEditHeight = 24;

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, QPoint pos);
// A check box that starts checked, at most the designed width.
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption, QPoint pos);
QGroupBox* MakeGroupBox(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry);
// A label as wide and high as its caption.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, QPoint pos);

} // namespace settings
