#pragma once
#include "toolkit/Font.h"
#include <QRadioButton>

namespace settings {

// A radio button as the forms use it: a click on a checked button leaves it checked, a double
// click is reported, and it carries the toolkit font it is shown in.
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    RadioButton(const QString& name, const QString& caption, QWidget* parent);

    const tk::Font& TkFont() const { return mFont; }
    void SetTkFont(const tk::Font& font);

signals:
    void doubleClicked();

protected:
    void nextCheckState() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    tk::Font mFont;
};

} // namespace settings
