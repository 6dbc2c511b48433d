#include "FormLook.h"
#include "toolkit/DesignedSize.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

namespace settings {

void ApplyTkFont(QWidget* widget, const tk::Font& font)
{
    QFont qfont = font.ToQFont();
    // Window texts are drawn smoothly; only canvases need aliased glyphs.
    qfont.setStyleStrategy(QFont::PreferDefault);
    widget->setFont(qfont);
    QPalette palette = widget->palette();
    const QColor colour = QColor::fromRgb(tk::ToQRgb(font.colour));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, colour);
    }
    widget->setPalette(palette);
}

void SetDesignedSize(QWidget* form, int width, int height)
{
    form->setFixedSize(tk::DesignedClientSize(width, height));
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, QPoint pos)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(pos.x(), pos.y(), kButtonWidth, kButtonHeight);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption, QPoint pos)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(true);
    // As wide as its caption needs, up to the designed width, so that it ends where its text
    // ends and not beyond the window's right edge.
    box->setGeometry(pos.x(), pos.y(), std::min(kCheckBoxWidth, box->sizeHint().width()), kCheckBoxHeight);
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

} // namespace settings
