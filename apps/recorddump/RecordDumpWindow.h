#pragma once
#include "PreviewFigures.h"
#include "toolkit/Services.h"
#include <QWidget>
#include <cstdint>
#include <vector>

class QListWidget;
class QPushButton;

namespace recorddump {

// recorddump's window: Open lists a drawing's Bitmap heads into a CSV file beside it and shows
// a rough preview of the drawing on the window's black surface.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void btnOpenClick();

    QPushButton* btnOpen;
    QListWidget* ListBox1;            // first bytes of the blocks walked, never shown
    tk::FileDialogOptions OpenDialog1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AddBlockTypes(const std::vector<std::uint8_t>& types);

    QString mLastPath;                // the drawing opened last
    std::vector<Figure> mPreview;     // kept so that a repaint shows it again
};

} // namespace recorddump
