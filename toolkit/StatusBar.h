#pragma once
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

namespace tk {

// A status bar of fixed-width panels side by side, each showing one text, as the programs'
// main windows have them; the space after the last panel stays empty.
class TStatusBar : public QWidget {
public:
    TStatusBar(const std::vector<int>& panelWidths, int height, QWidget* parent = nullptr);

    int PanelCount() const { return static_cast<int>(mPanels.size()); }
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);

private:
    std::vector<QLabel*> mPanels; // owned by the widget as its children
};

} // namespace tk
