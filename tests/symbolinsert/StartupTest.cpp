/*
 * Builds the whole application object as a program start does and checks its windows, the handling
 * of command line arguments and the table left behind when it is destroyed. Each test works in its
 * own temporary current directory, because the table is written there.
 */
#include "apps/symbolinsert/SymbolInsertApp.h"
#include "recordbuilder/RecordBuilder.h"
#include "toolkit/Services.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a test in a fresh current directory, where the inspector's table lands.
class StartupTest : public ::testing::Test {
protected:
    // The current directory belongs to the whole process. TearDown puts it back before mDir is
    // destroyed and removes the directory.
    void SetUp() override { ASSERT_TRUE(QDir::setCurrent(mDir.path())); }
    void TearDown() override { QDir::setCurrent(mPrevious); }

    // Read while the fixture is constructed, before SetUp changes the directory.
    QString mPrevious = QDir::currentPath();
    QTemporaryDir mDir;
};

TEST_F(StartupTest, CreatesItsWindowsWithoutShowingAndWritesTheInspectorTableAtTheEnd)
{
    const QString table = mDir.filePath(QStringLiteral("Append Bitmap.csv"));
    {
        // The inner block ends the application's life before the file is read, since the table is
        // written only on destruction.
        symbolinsert::SymbolInsertApp windows;
        EXPECT_EQ(windows.Form1->windowTitle(), QStringLiteral("Append Bitmap"));
        EXPECT_EQ(windows.frmBitmap->windowTitle(), QStringLiteral("frmBitmap"));
        EXPECT_FALSE(windows.frmBitmap->isVisible());
        EXPECT_FALSE(windows.frmBmpDebug->isVisible());
        EXPECT_FALSE(QFile::exists(table));
    }
    // Names with a space are quoted and the line ends in CR LF. With no symbols there is just this
    // heading.
    const std::string heading = "Name,Value,Package,Strange,\"H Flip\",\"V Flip\",Angle,Rows,Columns,Comments\r\n";
    EXPECT_EQ(support::ReadFile(table), support::Bytes(heading.begin(), heading.end()));
}

TEST_F(StartupTest, TheFirstFileArgumentIsOpenedAsFileOpenOpensIt)
{
    const QString path = mDir.filePath(QStringLiteral("sheet.s01"));
    const support::Bytes drawing = support::Concat({support::HeaderRecord(0), support::LineRecord(10, 20, 300, 20, 1)});
    support::WriteFile(path, drawing);
    tk::ScriptedDialogService dialogs;
    tk::ServiceOverride scripted(dialogs);

    // An option comes first and is skipped, so the file to open is the first argument that is not
    // one.
    symbolinsert::SymbolInsertApp windows({QStringLiteral("--unused"), path, mDir.filePath(QStringLiteral("other.s01"))});
    windows.Start();

    EXPECT_EQ(windows.Form1->DrawingPath(), path);
    EXPECT_EQ(windows.Form1->Drawing().Bytes(), drawing);
    EXPECT_TRUE(dialogs.dialogsShown.empty());
    // The other file does not exist, so trying to open it would have left a message here.
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "the second file argument is left alone";
}

TEST_F(StartupTest, AMissingFileArgumentGetsTheMessageOfFileOpen)
{
    const QString path = mDir.filePath(QStringLiteral("gone.s01"));
    tk::ScriptedDialogService dialogs;
    // Installed before the application starts, so that its message lands in the script and not in
    // a real dialog.
    tk::ServiceOverride scripted(dialogs);

    symbolinsert::SymbolInsertApp windows({path});
    windows.Start();

    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("File '%1' not found").arg(path)});
    EXPECT_TRUE(windows.Form1->Drawing().Bytes().empty());
}

} // namespace
