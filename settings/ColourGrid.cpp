/*
 * Draws a bordered grid of cells and turns mouse events into signals, leaving cell contents and
 * the choice of current cell to its owner. A left press emits mouseDown with client coordinates;
 * the owner may map them with MouseToCell and call SetCell, which repaints. Release then emits
 * clicked without a position, so listeners rely on the current cell set during the press.
 */
#include "ColourGrid.h"
#include <QMouseEvent>
#include <QPainter>

namespace settings {

namespace {
// Distance from one cell to the next: 15 + 1 = 16 pixels.
constexpr int kCellPitch = ColourGrid::kCellSize + ColourGrid::kGridLineWidth;
const QColor kGridLineColour(192, 192, 192);
} // namespace

ColourGrid::ColourGrid(int colCount, int rowCount, QWidget* parent)
    : QWidget(parent)
    , mColCount(colCount)
    , mRowCount(rowCount)
{
    setFocusPolicy(Qt::StrongFocus);
}

void ColourGrid::SetCell(int col, int row)
{
    mCol = col;
    mRow = row;
    update();
}

std::optional<QPoint> ColourGrid::MouseToCell(int x, int y) const
{
    // Tested before dividing, since -5 / 16 truncates to 0 and would hit the first column or row.
    if (x < 0 || y < 0)
        return std::nullopt;
    // The line right of or below a cell counts as part of it: x = 15 gives column 0, x = 16 column
    // 1.
    const int col = x / kCellPitch;
    const int row = y / kCellPitch;
    if (col >= mColCount || row >= mRowCount)
        return std::nullopt;
    return QPoint(col, row);
}

QRect ColourGrid::CellRect(int col, int row) const
{
    return QRect(col * kCellPitch, row * kCellPitch, kCellSize, kCellSize);
}

QPoint ColourGrid::ToClient(const QPoint& widgetPoint) const
{
    return widgetPoint - QPoint(kBorderWidth, kBorderWidth);
}

void ColourGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = rect();
    // The grid lines are never drawn as such: they are this fill showing through the 1 pixel gaps
    // between cells.
    painter.fillRect(outer, kGridLineColour);
    // Sunken border: dark above and left, light below and right.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());

    const QRect client = outer.adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
    // Set before the translation, because client is still in widget coordinates here; CellRect
    // needs the translated origin.
    painter.setClipRect(client);
    painter.translate(client.topLeft());
    for (int row = 0; row < mRowCount; ++row) {
        for (int col = 0; col < mColCount; ++col) {
            if (OnDrawCell)
                OnDrawCell(painter, col, row, CellRect(col, row));
        }
    }
    // The current cell: a black and white dotted frame just inside it, seen on any colour.
    const QRect mark = CellRect(mCol, mRow).adjusted(1, 1, -2, -2);
    // OnDrawCell may leave a brush set, which would fill the current cell. The mark covers pixels
    // 1 to 13 of the cell's 0 to 14.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(mark);
    // Dots over the solid black frame leave black in the gaps.
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(mark);
}

void ColourGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mPressed = true;
    const QPoint p = ToClient(event->position().toPoint());
    emit mouseDown(p.x(), p.y());
}

void ColourGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mPressed)
        return;
    mPressed = false;
    // A release outside the widget cancels the click; inside, it need not be over the pressed
    // cell.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

// Does not call the base class, whose default would run mousePressEvent and report a second
// mouseDown.
void ColourGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The release that follows is part of the double click, not a new click.
    mPressed = false;
    emit doubleClicked();
}

} // namespace settings
