#pragma once
#include <QWidget>

namespace symbolinsert {

// The empty window that stands where the shared bitmap code expects its settings form. The
// symbol inserter never draws a symbol, so the window offers no settings and is never shown.
class TfrmBitmap : public QWidget {
public:
    explicit TfrmBitmap(QWidget* parent = nullptr);
};

} // namespace symbolinsert
