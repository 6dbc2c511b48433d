/*
 * Draws one selectable row: a small canvas with a sample line in the row's pen, and a radio button
 * to its right. The width, style and colour setters change the pen and redraw at once. When the
 * button becomes checked, rbClick unchecks the sibling rows and then calls OnClick, so the
 * callback sees the group already settled.
 */
#include "LineChoiceRow.h"
#include "RadioButton.h"
#include "toolkit/ImageWidget.h"
#include <algorithm>

namespace settings {

namespace {
constexpr QRect kFrameGeometry(0, 0, 115, 17);
constexpr QRect kImageGeometry(0, 0, 49, 17);
constexpr int kRadioLeft = 56;
// The sample line runs from (9, 9) to (40, 9).
constexpr QPoint kSampleFrom(9, 9);
constexpr QPoint kSampleTo(40, 9);
} // namespace

TfraLineChoice::TfraLineChoice(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent)
    , im(new tk::TImage(this))
    , rb(new RadioButton(QStringLiteral("rb"), caption, this))
{
    setObjectName(name);
    im->setObjectName(QStringLiteral("im"));
    im->setGeometry(kImageGeometry);
    im->SetCanvasSize(kImageGeometry.width(), kImageGeometry.height());
    mPen = im->canvas().pen;
    mSampleRect = QRect(0, 0, im->width(), im->height());
    // Auto-exclusion works among buttons with one parent, and each row's button has its own row as
    // parent, so rbClick does the grouping instead.
    rb->setAutoExclusive(false);
    connect(rb, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rbClick();
    });
    setGeometry(kFrameGeometry);
}

void TfraLineChoice::resizeEvent(QResizeEvent*)
{
    // The radio button reaches the row's right edge, so the longest caption shows whole.
    rb->setGeometry(kRadioLeft, 0, std::max(0, width() - kRadioLeft), height());
}

void TfraLineChoice::SetLineWidth(int width)
{
    mPen.width = width;
    DrawSample();
}

void TfraLineChoice::SetLineStyle(int style)
{
    mPen.style = style;
    DrawSample();
}

void TfraLineChoice::SetLineColour(tk::Colour colour)
{
    mPen.colour = colour;
    DrawSample();
}

QString TfraLineChoice::GetCaption() const
{
    return rb->text();
}

bool TfraLineChoice::GetChecked() const
{
    return rb->isChecked();
}

void TfraLineChoice::SetChecked(bool checked)
{
    rb->setChecked(checked);
}

bool TfraLineChoice::GetEnabled() const
{
    return rb->isEnabled();
}

void TfraLineChoice::SetEnabled(bool enabled)
{
    rb->setEnabled(enabled);
}

void TfraLineChoice::DrawSample()
{
    tk::Canvas& canvas = im->canvas();
    canvas.brush = tk::Brush{tk::clWhite, tk::BrushStyle::Solid};
    canvas.pen = tk::Pen{tk::clBlack, tk::psInsideFrame, 1};
    // QRect's right() is left + width - 1, so the + 1 gives the outer edge: 48 + 1 = 49 for the
    // 49-pixel canvas.
    canvas.Rectangle(mSampleRect.left(), mSampleRect.top(), mSampleRect.right() + 1, mSampleRect.bottom() + 1);
    canvas.pen = mPen;
    canvas.MoveTo(kSampleFrom.x(), kSampleFrom.y());
    canvas.LineTo(kSampleTo.x(), kSampleTo.y());
    im->Changed();
}

void TfraLineChoice::rbClick()
{
    if (QWidget* group = parentWidget()) {
        // Unchecking a sibling emits toggled(false), which the constructor's handler ignores, so
        // the siblings do not call back into rbClick.
        for (TfraLineChoice* other : group->findChildren<TfraLineChoice*>(Qt::FindDirectChildrenOnly)) {
            if (other != this)
                other->SetChecked(false);
        }
    }
    if (OnClick)
        OnClick(this);
}

} // namespace settings
