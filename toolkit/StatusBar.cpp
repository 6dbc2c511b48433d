#include "StatusBar.h"
#include <QHBoxLayout>
#include <QLabel>

namespace tk {

namespace {
constexpr int kPanelGap = 2;         // pixels between two panels
constexpr int kPanelTextIndent = 2;  // pixels between a panel's edge and its text
} // namespace

TStatusBar::TStatusBar(const std::vector<int>& panelWidths, int height, QWidget* parent) : QWidget(parent)
{
    setFixedHeight(height);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, kPanelGap, 0, 0);
    layout->setSpacing(kPanelGap);
    for (int width : panelWidths) {
        auto* panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedWidth(width);
        panel->setIndent(kPanelTextIndent);
        panel->setTextFormat(Qt::PlainText); // record texts are shown as they are, never as markup
        layout->addWidget(panel);
        mPanels.push_back(panel);
    }
    layout->addStretch();
}

QString TStatusBar::PanelText(int index) const { return mPanels.at(static_cast<std::size_t>(index))->text(); }

void TStatusBar::SetPanelText(int index, const QString& text)
{
    mPanels.at(static_cast<std::size_t>(index))->setText(text);
}

} // namespace tk
