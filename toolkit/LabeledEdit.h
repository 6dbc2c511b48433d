#pragma once
#include <QLineEdit>

class QLabel;

namespace tk {

// An edit box with its caption label standing above it, 3 pixels apart; the label follows the
// edit when the edit moves. Position and size are those of the edit.
class TLabeledEdit : public QLineEdit {
    Q_OBJECT
public:
    TLabeledEdit(const QString& caption, QWidget* parent);

    QLabel* EditLabel() const { return mLabel; }

protected:
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PlaceLabel();

    QLabel* mLabel;
};

} // namespace tk
