/*
 * Turns keys pressed in the line edit into signals and does no searching itself; listeners read
 * Text when a signal arrives. The bar filters the edit's events, so it sees Enter and Escape
 * before the edit does.
 */
#include "FindBar.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace schematic {

FindBar::FindBar(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(QStringLiteral("Find:"), this);
    edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("edFind"));
    edit->setPlaceholderText(QStringLiteral("Name, value or package"));
    label->setBuddy(edit);
    layout->addWidget(label);
    layout->addWidget(edit, 1);
    edit->installEventFilter(this);
    // Starts hidden; Open brings it up.
    hide();
}

QString FindBar::Text() const { return edit->text(); }

void FindBar::Open()
{
    // Shown first, since a hidden edit cannot take the focus at once.
    show();
    edit->setFocus(Qt::ShortcutFocusReason);
    edit->selectAll();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edit || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (key->modifiers() & Qt::ShiftModifier)
            emit previousRequested();
        else
            emit nextRequested();
        // Consumed, so Enter does not travel on to the parent windows.
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        // Hidden before the signal, so listeners to closed already find the bar gone.
        hide();
        emit closed();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace schematic
