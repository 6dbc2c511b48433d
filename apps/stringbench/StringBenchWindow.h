#pragma once
#include "core/Asciil.h"
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace stringbench {

// stringbench's window: holds one Asciil text and shows its stored bytes in Edit2.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void Button1Click();

    QPushButton* Button1;
    QLineEdit* Edit1; // not used by the program
    QLineEdit* Edit2; // receives the stored bytes

private:
    core::Asciil mText;
};

} // namespace stringbench
