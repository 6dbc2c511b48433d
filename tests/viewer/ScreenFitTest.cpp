// Every window of the viewer keeps its frame, title bar included, inside the work area: the
// main window and the preview of the largest page, and the settings windows.
#include "ViewerFixture.h"
#include "apps/schematic/Preview.h"
#include "toolkit/WorkAreaFit.h"
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

using support::Concat;
using support::HeaderRecord;
using viewertest::Flush;
using viewertest::kA0Code;


QWidget* TopLevel(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

// The window's frame as the window system reports it, inside the work area of its screen.
::testing::AssertionResult FrameInsideWorkArea(const QWidget& window)
{
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (area.contains(frame))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << window.objectName().toStdString() << ": frame (" << frame.x() << ", "
                                         << frame.y() << ") " << frame.width() << " x " << frame.height()
                                         << " is not inside the work area " << area.width() << " x " << area.height();
}

class ScreenFit : public viewertest::ViewerTest {};

TEST_F(ScreenFit, TheLargestPageKeepsEveryFrameInsideTheWorkArea)
{
    Start({Drawing(QStringLiteral("a0.s01"), Concat({HeaderRecord(kA0Code)}))});
    Window().miDocBox->trigger();
    Flush();
    ASSERT_FALSE(tk::FrameMargins(Window()).isNull()) << "the platform reports no frame";

    schematic::TfrmPreview* preview = Window().frmPreview();
    ASSERT_NE(preview, nullptr);
    QWidget* docBox = TopLevel(QStringLiteral("frmDocBox"));
    ASSERT_NE(docBox, nullptr);
    for (const QWidget* window : {static_cast<QWidget*>(&Window()), static_cast<QWidget*>(preview), docBox}) {
        EXPECT_TRUE(window->isVisible()) << window->objectName().toStdString();
        EXPECT_TRUE(FrameInsideWorkArea(*window));
    }

    // The preview keeps the half-size page and scrolls it.
    EXPECT_EQ(preview->Image1->size(), QSize(2230, 1575));
    EXPECT_TRUE(preview->ScrollBox1->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(preview->ScrollBox1->verticalScrollBar()->isVisible());
    EXPECT_EQ(docBox->size(), QSize(700, 205)) << "a window that fits keeps its designed size";
}

TEST_F(ScreenFit, AWindowMovedPastTheWorkAreaComesBackInside)
{
    Start({Drawing(QStringLiteral("a4.s01"), Concat({HeaderRecord(0)}))});
    const QRect area = Window().screen()->availableGeometry();
    const QSize designed = Window().size();
    Window().move(area.right() - 10, area.bottom() - 10);
    Flush();
    EXPECT_TRUE(FrameInsideWorkArea(Window()));
    EXPECT_EQ(Window().size(), designed);
}

} // namespace
