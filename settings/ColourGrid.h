#pragma once
#include <QWidget>
#include <functional>
#include <optional>

namespace settings {

// A drawing grid of equal cells with grid lines inside a sunken border, whose owner draws each
// cell. It keeps a current cell and reports mouse presses (in client coordinates), clicks and
// double clicks; the click that starts a double click is reported before it.
class ColourGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellSize = 15;     // cells are 15 x 15 pixels
    static constexpr int kGridLineWidth = 1;
    static constexpr int kBorderWidth = 2;   // sunken border around the client area

    ColourGrid(int colCount, int rowCount, QWidget* parent);

    int ColCount() const { return mColCount; }
    int RowCount() const { return mRowCount; }
    int Col() const { return mCol; }
    int Row() const { return mRow; }
    void SetCell(int col, int row);

    // The cell under a client point, as (column, row); none beside the cells.
    std::optional<QPoint> MouseToCell(int x, int y) const;
    // A cell's rectangle in client coordinates, grid lines excluded.
    QRect CellRect(int col, int row) const;

    std::function<void(QPainter& painter, int col, int row, const QRect& rect)> OnDrawCell;

signals:
    void mouseDown(int x, int y);
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPoint ToClient(const QPoint& widgetPoint) const;

    int mColCount;
    int mRowCount;
    int mCol = 0;
    int mRow = 0;
    bool mPressed = false;
};

} // namespace settings
