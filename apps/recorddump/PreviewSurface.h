#pragma once
#include "PreviewFigures.h"
#include <QWidget>
#include <vector>

namespace recorddump {

// The black surface that shows the rough preview of the drawing opened last, its page origin
// at the surface's top left; it repaints itself whenever its figures change.
class PreviewSurface : public QWidget {
    Q_OBJECT
public:
    explicit PreviewSurface(QWidget* parent);

    void SetFigures(std::vector<Figure> figures);
    const std::vector<Figure>& Figures() const { return mFigures; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Figure> mFigures;
};

} // namespace recorddump
