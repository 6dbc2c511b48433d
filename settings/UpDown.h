#pragma once
#include <QWidget>
#include <optional>

class QLineEdit;
class QToolButton;

namespace settings {

// An up-down control bound to an edit box: its position is the edit's number while that is a
// whole number within the range, else the last such number; setting the position writes the
// edit's text (which runs the edit's change handler when the text changes). No wrap.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QLineEdit* associate, int min, int max, int position, QWidget* parent);

    int Position() const;
    // Clamped to the range.
    void SetPosition(int position);

    void Click(int step) { SetPosition(Position() + step); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<int> ParseAssociate() const;

    QLineEdit* mAssociate;
    QToolButton* mUp;
    QToolButton* mDown;
    int mMin;
    int mMax;
    int mLastValid;
};

} // namespace settings
