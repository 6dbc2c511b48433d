#pragma once
#include "toolkit/Services.h"
#include <QWidget>
#include <cstdint>
#include <vector>

class QListWidget;
class QPushButton;

namespace recorddump {

class PreviewSurface;

// recorddump's window: Open lists a drawing's Bitmap heads into a CSV file beside it and shows
// a rough preview of the drawing on the window's black surface, below the row of the button.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void btnOpenClick();

    QPushButton* btnOpen;
    QListWidget* ListBox1;            // first bytes of the blocks walked, never shown
    PreviewSurface* Preview;          // fills the window below the button's row
    tk::FileDialogOptions OpenDialog1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddBlockTypes(const std::vector<std::uint8_t>& types);

    QString mLastPath;                // the drawing opened last
};

} // namespace recorddump
