#pragma once
#include "ColourGrid.h"
#include "CommonDialogs.h"
#include "toolkit/App.h"
#include "toolkit/Colour.h"
#include <QWidget>
#include <functional>

namespace tk {
class IniFile;
}

namespace settings {

// A grid of 7 x 5 colour swatches to pick a colour from (click) or to change one swatch with
// the colour dialog (double click). All frames show one colour table, kept in the settings
// file's section "Colours": the first frame loads it, the last one releases it.
class TfraColour : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 5;

    explicit TfraColour(QString settingsPath = tk::App::SettingsPath(), QWidget* parent = nullptr);
    ~TfraColour() override;

    ColourGrid* dgColours;
    ColourDialog ColorDialog1;
    // Called with the frame when a swatch is picked; may be empty.
    std::function<void(TfraColour*)> OnSelect;

    // The selected colour, shown as the frame's background around the grid.
    tk::Colour GetColour() const { return mColour; }
    // Selects the first cell of colour c (row by row) and raises OnSelect; a colour in no cell
    // changes only the selected colour.
    void SetColour(tk::Colour c);

    void LoadColours();
    void ReadColours(const tk::IniFile& ini);
    void WriteColours(tk::IniFile& ini) const;
    void WriteColourCell(tk::IniFile& ini, int c, int r) const;
    tk::Colour GetCellColour(int c, int r) const;

public slots:
    void dgColoursClick();
    void dgColoursDblClick();
    void dgColoursMouseDown(int x, int y);

private:
    void dgColoursDrawCell(QPainter& painter, int col, int row, const QRect& rect) const;
    void ShowColour();

    QString mSettingsPath;
    tk::Colour mColour = tk::clBtnFace;
};

} // namespace settings
