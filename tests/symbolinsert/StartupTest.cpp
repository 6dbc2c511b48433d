#include "apps/symbolinsert/SymbolInsertApp.h"
#include "recordbuilder/RecordBuilder.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a test in a fresh current directory, where the inspector's table lands.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir::setCurrent(mDir.path())); }
    void TearDown() override { QDir::setCurrent(mPrevious); }

    QString mPrevious = QDir::currentPath();
    QTemporaryDir mDir;
};

TEST_F(StartupTest, CreatesItsWindowsWithoutShowingAndWritesTheInspectorTableAtTheEnd)
{
    const QString table = mDir.filePath(QStringLiteral("Append Bitmap.csv"));
    {
        symbolinsert::SymbolInsertApp windows;
        EXPECT_EQ(windows.Form1->windowTitle(), QStringLiteral("Append Bitmap"));
        EXPECT_EQ(windows.frmBitmap->windowTitle(), QStringLiteral("frmBitmap"));
        EXPECT_FALSE(windows.frmBitmap->isVisible());
        EXPECT_FALSE(windows.frmBmpDebug->isVisible());
        EXPECT_FALSE(QFile::exists(table));
    }
    const std::string heading = "Name,Value,Package,Strange,\"H Flip\",\"V Flip\",Angle,Rows,Columns,Comments\r\n";
    EXPECT_EQ(support::ReadFile(table), support::Bytes(heading.begin(), heading.end()));
}

} // namespace
