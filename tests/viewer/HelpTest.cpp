/*
 * Drives the viewer's help window through its real widgets. Each test starts the program without
 * arguments and takes the help form from the main window, where it already exists but is hidden.
 * One test opens it from the menu and checks its caption and command line; the other selects rows
 * in the option table and reads the purpose shown for them.
 */
#include "ViewerFixture.h"
#include "apps/schematic/Help.h"
#include "toolkit/App.h"
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

class Help : public viewertest::ViewerTest {};

TEST_F(Help, TheHelpMenuShowsTheWindowNamedAfterTheProgram)
{
    Start({});
    schematic::TfrmHelp* help = Window().frmHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->isVisible()) << "made at the first showing, not shown";
    Window().Help2->trigger();

    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(help->windowTitle(), QFileInfo(tk::App::ExePath()).completeBaseName() + QStringLiteral(" Help Window"));
    EXPECT_EQ(help->leCmdLine->text(), tk::App::ExePath() + QStringLiteral(" ")) << "no arguments: path and a blank";
}

TEST_F(Help, SelectingAnOptionShowsItsPurpose)
{
    Start({});
    schematic::TfrmHelp* help = Window().frmHelp();
    EXPECT_EQ(help->Memo1->toPlainText(), QStringLiteral("<Select an option>"));
    ASSERT_EQ(help->lvOptions->rowCount(), 2);
    EXPECT_EQ(help->lvOptions->item(0, 0)->text(), QStringLiteral("--help"));
    EXPECT_EQ(help->lvOptions->item(1, 0)->text(), QStringLiteral("--export"));

    help->lvOptions->selectRow(0);
    EXPECT_EQ(help->Memo1->toPlainText(), QStringLiteral("This Page"));
    help->lvOptions->selectRow(1);
    EXPECT_EQ(help->Memo1->toPlainText(),
              QStringLiteral("Creates a subdirectory with several files containing the objects in any norvex file "
                             "seperated by their type."));
    // Clearing the selection is a selection change too, so the form has to cope with having no
    // row; the text of --export, the last row selected, must remain.
    help->lvOptions->clearSelection();
    EXPECT_EQ(help->Memo1->toPlainText().left(7), QStringLiteral("Creates")) << "no selection: the text stays";
}

} // namespace
