#pragma once
#include "toolkit/Canvas.h"
#include <QWidget>
#include <functional>

namespace symbolinsert {

// The client area of a form: every paint hands the form a canvas of the area's size, filled
// with the face colour of the desktop scheme, and shows what the form drew on it.
class FormSurface : public QWidget {
public:
    using Painter = std::function<void(tk::Canvas&)>;
    FormSurface(Painter paint, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter mPaint;
};

} // namespace symbolinsert
