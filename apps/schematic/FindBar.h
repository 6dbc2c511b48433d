#pragma once
#include <QWidget>

class QLineEdit;

namespace schematic {

// The bar under the drawing in which the user types the text of a symbol to find: Enter asks
// for the next match, Shift+Enter for the one before, Escape hides the bar.
class FindBar : public QWidget {
    Q_OBJECT
public:
    explicit FindBar(QWidget* parent = nullptr);

    QString Text() const;
    // Shows the bar with its text selected, ready for typing.
    void Open();

    QLineEdit* edit;

signals:
    void nextRequested();
    void previousRequested();
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace schematic
