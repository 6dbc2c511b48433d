#pragma once
#include "toolkit/Canvas.h"
#include <QWidget>
#include <functional>

namespace tk {
class TImage;
}

namespace settings {

class RadioButton;

// One row of a line chooser: a sample of the row's own pen beside a radio button. Rows that
// share a parent act as one radio group.
class TfraLineChoice : public QWidget {
    Q_OBJECT
public:
    TfraLineChoice(const QString& name, const QString& caption, QWidget* parent);

    tk::TImage* im;
    RadioButton* rb;
    // Called with the row when its radio button becomes checked; may be empty.
    std::function<void(TfraLineChoice*)> OnClick;

    int GetLineWidth() const { return mPen.width; }
    void SetLineWidth(int width);
    int GetLineStyle() const { return mPen.style; }
    void SetLineStyle(int style);
    tk::Colour GetLineColour() const { return mPen.colour; }
    void SetLineColour(tk::Colour colour);
    const tk::Pen& GetPen() const { return mPen; }
    // Takes the pen without redrawing the sample.
    void SetPen(const tk::Pen& pen) { mPen = pen; }
    QString GetCaption() const;
    bool GetChecked() const;
    // Checking an unchecked row acts as a click on it; unchecking does not.
    void SetChecked(bool checked);
    bool GetEnabled() const;
    void SetEnabled(bool enabled);

    void DrawSample();

public slots:
    void rbClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    tk::Pen mPen;
    QRect mSampleRect;
};

} // namespace settings
