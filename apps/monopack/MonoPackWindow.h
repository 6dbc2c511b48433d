#pragma once
#include "toolkit/Services.h"
#include <QWidget>

class QPushButton;

namespace monopack {

// monopack's window: its one button packs a picture into a one-bit-per-pixel file.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void Button1Click();

    QPushButton* Button1;
    tk::FileDialogOptions OpenPictureDialog1;
    tk::FileDialogOptions SaveDialog1;
};

} // namespace monopack
