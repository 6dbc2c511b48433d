#include "SettingsFixture.h"
#include "settings/AnnotateWin.h"
#include "settings/BitmapWin.h"
#include "settings/DocBoxWin.h"
#include "settings/JunctionWin.h"
#include "settings/LineDataWin.h"
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <memory>

namespace {

using namespace settings;
using settingstest::SettingsTest;

constexpr int kButtonTextMargin = 6; // room between a push button's caption and its frame

// Every control lies inside its parent and every caption fits its control. With
// S01_SCREENSHOT_DIR set, each window is also saved there as a picture to look at.
class LayoutTest : public SettingsTest {
protected:
    void CheckLayout(QWidget& window)
    {
        window.show();
        for (const QWidget* child : window.findChildren<QWidget*>()) {
            const QWidget* parent = child->parentWidget();
            const std::string name = child->objectName().toStdString() + " in " + parent->objectName().toStdString();
            if (child->isWindow() || child->objectName().isEmpty())
                continue;
            EXPECT_TRUE(parent->rect().contains(child->geometry())) << name;
            if (const auto* button = qobject_cast<const QPushButton*>(child)) {
                // The style asks push buttons for a minimum width; only the caption must fit.
                const QString caption = QString(button->text()).remove(QLatin1Char('&'));
                EXPECT_LE(button->fontMetrics().horizontalAdvance(caption) + 2 * kButtonTextMargin, button->width())
                    << name;
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(child)) {
                EXPECT_LE(button->sizeHint().width(), button->width()) << name;
            }
            if (const auto* label = qobject_cast<const QLabel*>(child)) {
                EXPECT_LE(label->sizeHint().width(), label->width()) << name;
            }
        }
        const QString shots = qEnvironmentVariable("S01_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            window.grab().save(QDir(shots).filePath(window.objectName() + QStringLiteral(".png")));
    }
};

TEST_F(LayoutTest, LineDataWindow)
{
    TfrmLineData window(mPath);
    CheckLayout(window);
}

TEST_F(LayoutTest, JunctionWindow)
{
    TfrmJunction window(mPath);
    CheckLayout(window);
}

TEST_F(LayoutTest, DocBoxWindow)
{
    TfrmDocBox window(mPath);
    CheckLayout(window);
}

TEST_F(LayoutTest, AnnotateWindow)
{
    TfrmAnnotate window(mPath);
    CheckLayout(window);
}

TEST_F(LayoutTest, BitmapWindow)
{
    TfrmBitmap window(mPath);
    CheckLayout(window);
}

} // namespace
