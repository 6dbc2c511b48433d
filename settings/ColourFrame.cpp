/*
 * Lets the user pick or edit a colour in a grid of swatches, backed by one table that all live
 * frames share. A mouse press moves the grid's current cell, the click then selects that cell's
 * colour, and a double click edits the cell and stores it alone. The grid paints by calling back
 * into the frame, which looks the colour up in the table. The first frame must build the table
 * before a cell is read or drawn.
 */
#include "ColourFrame.h"
#include "MainWindowLink.h"
#include "toolkit/IniFile.h"
#include <QPainter>
#include <memory>
#include <vector>

namespace settings {

namespace {

const QString kSection = QStringLiteral("Colours");

// The colour table shared by every live frame, rows of columns.
struct ColourTable {
    int rows;
    int cols;
    std::vector<tk::Colour> cells;

    // Cells lie row by row though the column comes first: with 7 columns, column 2 of row 1 is 1 *
    // 7 + 2 = 9. Callers keep c below cols and r below rows.
    tk::Colour& At(int c, int r) { return cells[static_cast<size_t>(r * cols + c)]; }
};

std::unique_ptr<ColourTable> sTable;
int sLiveFrames = 0;

// The column comes first in the key too: column 2 of row 1 is "Colour[2][1]". Stored colours are
// found only under this exact form.
QString CellKey(int c, int r)
{
    return QString::asprintf("Colour[%d][%d]", c, r);
}

} // namespace

TfraColour::TfraColour(QString settingsPath, QWidget* parent)
    : QWidget(parent)
    , dgColours(new ColourGrid(kColumns, kRows, this))
    , mSettingsPath(std::move(settingsPath))
{
    constexpr QRect kFrameGeometry(0, 0, 127, 95);
    // Just fits the cells and border: 7 * 16 - 1 + 2 * 2 = 115 wide, 5 * 16 - 1 + 2 * 2 = 83 high.
    constexpr QRect kGridGeometry(5, 5, 115, 83);
    setGeometry(kFrameGeometry);
    dgColours->setObjectName(QStringLiteral("dgColours"));
    dgColours->setGeometry(kGridGeometry);
    dgColours->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect) {
        dgColoursDrawCell(painter, col, row, rect);
    };
    connect(dgColours, &ColourGrid::mouseDown, this, &TfraColour::dgColoursMouseDown);
    connect(dgColours, &ColourGrid::clicked, this, &TfraColour::dgColoursClick);
    connect(dgColours, &ColourGrid::doubleClicked, this, &TfraColour::dgColoursDblClick);
    // Without this, Qt would not fill the frame with the palette colour that ShowColour sets.
    setAutoFillBackground(true);
    ShowColour();

    if (sLiveFrames++ == 0) {
        sTable = std::make_unique<ColourTable>(ColourTable{dgColours->RowCount(), dgColours->ColCount(), {}});
        // The cells must exist before LoadColours, which assigns into them through At.
        sTable->cells.assign(static_cast<size_t>(sTable->rows * sTable->cols), tk::clBlack);
        LoadColours();
    }
}

TfraColour::~TfraColour()
{
    if (--sLiveFrames == 0)
        sTable.reset();
}

void TfraColour::ShowColour()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor::fromRgb(tk::ToQRgb(mColour)));
    setPalette(p);
}

void TfraColour::SetColour(tk::Colour c)
{
    mColour = c;
    ShowColour();
    NoteSettingsChanged();
    for (int r = 0; r < sTable->rows; ++r) {
        for (int col = 0; col < sTable->cols; ++col) {
            if (sTable->At(col, r) == c) {
                dgColours->SetCell(col, r);
                if (OnSelect)
                    OnSelect(this);
                return;
            }
        }
    }
}

void TfraColour::LoadColours()
{
    ReadColours(tk::IniFile(mSettingsPath));
}

void TfraColour::ReadColours(const tk::IniFile& ini)
{
    for (int r = 0; r < sTable->rows; ++r) {
        // A cell with no stored value becomes 0.
        for (int c = 0; c < sTable->cols; ++c)
            sTable->At(c, r) = static_cast<tk::Colour>(ini.ReadInteger(kSection, CellKey(c, r), 0));
    }
    dgColours->update();
    NoteSettingsChanged();
}

void TfraColour::WriteColours(tk::IniFile& ini) const
{
    for (int r = 0; r < sTable->rows; ++r) {
        for (int c = 0; c < sTable->cols; ++c)
            WriteColourCell(ini, c, r);
    }
}

void TfraColour::WriteColourCell(tk::IniFile& ini, int c, int r) const
{
    ini.WriteString(kSection, CellKey(c, r), QString::asprintf("0x%08X", sTable->At(c, r)));
}

tk::Colour TfraColour::GetCellColour(int c, int r) const
{
    return sTable->At(c, r);
}

void TfraColour::dgColoursMouseDown(int x, int y)
{
    if (const auto cell = dgColours->MouseToCell(x, y))
        dgColours->SetCell(cell->x(), cell->y());
}

void TfraColour::dgColoursClick()
{
    // The press has already set the current cell; a click beside the cells leaves it alone and so
    // picks it again.
    mColour = GetCellColour(dgColours->Col(), dgColours->Row());
    ShowColour();
    NoteSettingsChanged(); // a pick without an OnSelect handler shows at the next paint
    if (OnSelect)
        OnSelect(this);
}

void TfraColour::dgColoursDblClick()
{
    const int c = dgColours->Col();
    const int r = dgColours->Row();
    ColorDialog1.Color = GetCellColour(c, r);
    if (!ColorDialog1.Execute())
        return;
    if (ColorDialog1.Color != GetCellColour(c, r)) {
        tk::IniFile ini(mSettingsPath);
        // The table changes first because WriteColourCell takes the value from it.
        sTable->At(c, r) = ColorDialog1.Color;
        WriteColourCell(ini, c, r);
        NoteSettingsChanged();
    }
    dgColours->update();
}

void TfraColour::dgColoursDrawCell(QPainter& painter, int col, int row, const QRect& rect) const
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor::fromRgb(tk::ToQRgb(GetCellColour(col, row))));
    // A 1 pixel pen paints one pixel beyond the given width and height, so a 15 x 15 cell is drawn
    // as 14 x 14.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace settings
