/*
 * Steps a whole number held as text in an associated edit box. Position parses the text afresh
 * each time; mLastValid is the fallback while the text is not a number in range, and each valid
 * text updates it.
 */
#include "UpDown.h"
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace settings {

UpDown::UpDown(QLineEdit* associate, int min, int max, int position, QWidget* parent)
    : QWidget(parent)
    , mAssociate(associate)
    , mUp(new QToolButton(this))
    , mDown(new QToolButton(this))
    , mMin(min)
    , mMax(max)
    , mLastValid(std::clamp(position, min, max))
{
    mUp->setArrowType(Qt::UpArrow);
    mDown->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {mUp, mDown}) {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    connect(mUp, &QToolButton::clicked, this, [this] { Click(1); });
    connect(mDown, &QToolButton::clicked, this, [this] { Click(-1); });
    connect(mAssociate, &QLineEdit::textChanged, this, [this] {
        if (const auto value = ParseAssociate())
            mLastValid = *value;
    });
    mAssociate->setText(QString::number(mLastValid));
}

std::optional<int> UpDown::ParseAssociate() const
{
    bool ok = false;
    const int value = mAssociate->text().trimmed().toInt(&ok);
    // With a range of 1 to 10, " 7 " gives 7, while an empty text, "abc" or "11" gives nullopt.
    if (!ok || value < mMin || value > mMax)
        return std::nullopt;
    return value;
}

int UpDown::Position() const
{
    return ParseAssociate().value_or(mLastValid);
}

void UpDown::SetPosition(int position)
{
    mLastValid = std::clamp(position, mMin, mMax);
    mAssociate->setText(QString::number(mLastValid));
}

void UpDown::resizeEvent(QResizeEvent*)
{
    // An odd height leaves the extra pixel to the lower arrow: 21 splits into 10 and 11.
    const int half = height() / 2;
    mUp->setGeometry(0, 0, width(), half);
    mDown->setGeometry(0, half, width(), height() - half);
}

} // namespace settings
