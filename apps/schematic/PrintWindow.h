#pragma once
#include "toolkit/ImageWidget.h"
#include <QWidget>

class QPrinter;

namespace schematic {

// The hidden print window: the drawing is painted on its image, which is then printed as one
// landscape page scaled to fit. Its image keeps what earlier prints painted on it.
class TfrmNorvPrint : public QWidget {
    Q_OBJECT
public:
    TfrmNorvPrint();

    tk::TImage* Image1;

    // The client area and its image take `size` (the page), keeping the image's content.
    void SetClientSize(QSize size);
    // Job title := the file-name part of `path`; landscape; prints the window's image.
    void PrintDrawing(const QString& path, QPrinter& printer);
};

} // namespace schematic
