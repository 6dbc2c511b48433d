/*
 * Checks the list of recently opened drawings, first on its own with a bare QMenu and an ini file
 * in a temporary directory, then inside the running viewer. The list fills from the ini file when
 * it is made, puts new paths on top, and writes itself back on destruction if it has changed.
 * Tests of the stored file therefore end the list's scope before they read it. In the viewer a
 * drawing enters the list when another one replaces it, so the order of the Start arguments
 * decides what is listed.
 */
#include "tests/support/TempWorkDir.h"
#include "ViewerFixture.h"
#include "apps/schematic/RecentFiles.h"
#include "toolkit/FileIO.h"
#include "toolkit/IniFile.h"
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

using schematic::TRecentFiles;
using viewertest::TempWorkDir;

// A list made by a test gets a pointer to mMenu and a path inside mDir. As a local of the test
// body it is destroyed before both members, so its last write still finds the directory.
class RecentFiles : public ::testing::Test {
protected:
    QString Ini() const { return mDir.Path(QStringLiteral("schematic.ini")); }
    // Reads the ini file at this moment, so a test that wants stored entries must write the file
    // before the call.
    std::unique_ptr<TRecentFiles> Make() { return std::make_unique<TRecentFiles>(&mMenu, Ini()); }
    QStringList Captions() const
    {
        QStringList captions;
        for (const QAction* entry : mMenu.actions())
            captions.append(entry->text());
        return captions;
    }

    TempWorkDir mDir;
    QMenu mMenu;
};

TEST_F(RecentFiles, WithoutASectionTheSubmenuIsEmptyAndDisabled)
{
    const auto list = Make();
    EXPECT_TRUE(list->Files().isEmpty());
    // A submenu is greyed out through its menuAction, the item that opens it in the parent menu.
    EXPECT_FALSE(mMenu.menuAction()->isEnabled());
    list->AddFile(QStringLiteral("/d/a.s01"));
    EXPECT_TRUE(mMenu.menuAction()->isEnabled());
}

TEST_F(RecentFiles, TheSeventhPathPushesOutTheOldest)
{
    const auto list = Make();
    // Seven paths meet a limit of six: f1, the first one in, drops off the bottom and f7 ends on
    // top.
    for (int i = 1; i <= 7; ++i)
        list->AddFile(QStringLiteral("/d/f%1.s01").arg(i));
    EXPECT_EQ(list->Files(), (QStringList{"/d/f7.s01", "/d/f6.s01", "/d/f5.s01", "/d/f4.s01", "/d/f3.s01", "/d/f2.s01"}));
    EXPECT_EQ(Captions(), (QStringList{"f7.s01", "f6.s01", "f5.s01", "f4.s01", "f3.s01", "f2.s01"}));
    EXPECT_EQ(mMenu.actions().front()->statusTip(), QStringLiteral("/d/f7.s01")) << "the hint holds the path";
}

TEST_F(RecentFiles, AListedPathKeepsItsPlaceAndLetterCaseMakesAnotherPath)
{
    const auto list = Make();
    list->AddFile(QStringLiteral("/d/a.s01"));
    list->AddFile(QStringLiteral("/d/b.s01"));
    list->AddFile(QStringLiteral("/d/a.s01")); // at the bottom: stays there
    EXPECT_EQ(list->Files(), (QStringList{"/d/b.s01", "/d/a.s01"}));
    list->AddFile(QStringLiteral("/d/A.s01"));
    EXPECT_EQ(list->Files(), (QStringList{"/d/A.s01", "/d/b.s01", "/d/a.s01"}));
}

TEST_F(RecentFiles, StoredKeysLoadInFileOrderAndAnUnchangedListIsNotWritten)
{
    // Key names play no part in loading: "Other" is read like the numbered keys. From the bottom
    // up, the empty value, one, three and two each go on top. File1 then brings one again, which
    // is already listed and stays third.
    const QByteArray stored = "[Recent Files]\r\nFile1=/d/one.s01\r\nFile2=/d/two.s01\r\nOther=/d/three.s01\r\n"
                              "File4=/d/one.s01\r\nFile5=\r\n";
    tk::WriteFileAtomically(Ini(), stored);
    {
        const auto list = Make();
        // Keys are added from the last to the first, each on top: a path that comes again keeps
        // the place of its last key; an empty value makes an entry with an empty caption.
        EXPECT_EQ(list->Files(), (QStringList{"/d/two.s01", "/d/three.s01", "/d/one.s01", ""}));
        EXPECT_FALSE(list->Changed());
        EXPECT_TRUE(mMenu.menuAction()->isEnabled());
        list->AddFile(QStringLiteral("/d/two.s01"));
        EXPECT_FALSE(list->Changed()) << "a listed path changes nothing";
    }
    // Comparing bytes also catches a rewrite that keeps the same paths, because writing would
    // rename the keys to File1, File2 and so on.
    EXPECT_EQ(tk::ReadWholeFile(Ini()), stored);
}

TEST_F(RecentFiles, AChangedListIsWrittenInMenuOrderWhenDestroyed)
{
    // The stored key is called "old", so finding just File1 and File2 afterwards shows that the
    // section was replaced and not added to. [Main] has to survive that.
    tk::WriteFileAtomically(Ini(), "[Recent Files]\r\nold=/d/old.s01\r\n[Main]\r\nFile=/d/x.s01\r\n");
    {
        const auto list = Make();
        list->AddFile(QStringLiteral("/d/new.s01"));
    }
    const tk::IniFile ini(Ini());
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Recent Files")), (QStringList{"File1", "File2"}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Recent Files"), QStringLiteral("File1"), {}), QStringLiteral("/d/new.s01"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Recent Files"), QStringLiteral("File2"), {}), QStringLiteral("/d/old.s01"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Main"), QStringLiteral("File"), {}), QStringLiteral("/d/x.s01"));
}

TEST_F(RecentFiles, ChoosingAnEntryRaisesOnClickWithThatPath)
{
    const auto list = Make();
    list->AddFile(QStringLiteral("/d/a.s01"));
    list->AddFile(QStringLiteral("/d/b&c.s01"));
    QString chosen;
    // The handler gets the list and not the path, so ChosenFile must be set before OnClick is
    // raised.
    list->OnClick = [&](TRecentFiles* sender) { chosen = sender->ChosenFile(); };
    mMenu.actions().at(0)->trigger();
    EXPECT_EQ(chosen, QStringLiteral("/d/b&c.s01"));
    // Qt takes a single '&' in a menu text as the mark of the shortcut letter, so the caption has
    // to double it.
    EXPECT_EQ(Captions().front(), QStringLiteral("b&&c.s01")) << "the '&' shows as it is";
}

class RecentFilesInTheViewer : public viewertest::ViewerTest {};

TEST_F(RecentFilesInTheViewer, ChoosingAnEntryLoadsItAndTheShownDrawingBecomesNewest)
{
    const support::Bytes drawing = support::Concat({support::HeaderRecord(0)});
    const QString a = Drawing(QStringLiteral("a.s01"), drawing);
    const QString b = Drawing(QStringLiteral("b.s01"), drawing);
    const QString empty = Drawing(QStringLiteral("empty.s01"), {});
    // This value must read the same at the end: picking a recent file is no choice in the Open
    // dialog and leaves the key alone.
    tk::IniFile(SettingsPath()).WriteString(QStringLiteral("Main"), QStringLiteral("File"), QStringLiteral("/d/x.s01"));
    // a is listed when empty.s01 replaces it. empty.s01 is dropped when b replaces it, as it holds
    // no object. b is still shown and so not listed yet.
    Start({a, empty, b});
    EXPECT_EQ(Window().RecentFiles()->Files(), QStringList{a}) << "a drawing without objects is not kept";

    Window().miFileList->actions().at(0)->trigger();
    EXPECT_EQ(Window().CurrentFile, a);
    EXPECT_EQ(Window().RecentFiles()->Files(), (QStringList{b, a})) << "the chosen entry does not move";
    EXPECT_EQ(tk::IniFile(SettingsPath()).ReadString(QStringLiteral("Main"), QStringLiteral("File"), {}),
              QStringLiteral("/d/x.s01"));
}

TEST_F(RecentFilesInTheViewer, ADrawingOpenedByARelativePathIsListedByItsAbsolutePath)
{
    const support::Bytes drawing = support::Concat({support::HeaderRecord(0)});
    ASSERT_TRUE(QDir(mDir.Dir()).mkdir(QStringLiteral("sheets")));
    const QString a = Drawing(QStringLiteral("sheets/a.s01"), drawing);
    const QString b = Drawing(QStringLiteral("b.s01"), drawing);
    // Both paths count from the current directory, and the first takes a detour through "..", so
    // the list must make it absolute and tidy it to equal a.
    Start({QStringLiteral("sheets/../sheets/a.s01"), QStringLiteral("b.s01")});
    EXPECT_EQ(Window().RecentFiles()->Files(), QStringList{a});
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("b.s01"));

    // From another directory the entry still opens a.
    const TempWorkDir elsewhere;
    // An entry kept as a relative path would now be looked for in the new directory, and the
    // failed load would leave a message.
    Window().miFileList->actions().at(0)->trigger();
    EXPECT_TRUE(mDialogs.messages.isEmpty()) << mDialogs.messages.join('\n').toStdString();
    EXPECT_EQ(Window().CurrentFile, a);
    EXPECT_EQ(Window().RecentFiles()->Files(), (QStringList{b, a}));
}

// The shown drawing pushes the chosen (oldest) entry out of a full list while that entry's own
// click runs: the entry outlives its click and is gone once the click is over.
TEST_F(RecentFilesInTheViewer, ChoosingTheOldestEntryOfAFullListWhileAnotherIsShown)
{
    const support::Bytes drawing = support::Concat({support::HeaderRecord(0)});
    QStringList listed;
    for (int i = 1; i <= schematic::TRecentFiles::kMaxEntries; ++i)
        listed.append(Drawing(QStringLiteral("listed%1.s01").arg(i), drawing));
    // File1 gets listed[0]. Loading leaves the first key on top, so the menu order equals listed.
    for (int i = 0; i < listed.size(); ++i)
        tk::IniFile(SettingsPath()).WriteString(QStringLiteral("Recent Files"), QStringLiteral("File%1").arg(i + 1), listed[i]);
    const QString shown = Drawing(QStringLiteral("shown.s01"), drawing);
    Start({shown});
    ASSERT_EQ(Window().RecentFiles()->Files(), listed);

    // A QPointer turns null when its object is deleted, so the test can ask whether the action
    // still lives without touching freed memory.
    const QPointer<QAction> oldest = Window().miFileList->actions().last();
    oldest->trigger();
    EXPECT_FALSE(oldest.isNull()) << "deleted while its own click ran";
    EXPECT_EQ(Window().CurrentFile, listed.last());
    EXPECT_EQ(Window().RecentFiles()->Files(), QStringList{shown} + listed.mid(0, listed.size() - 1));
    // Deletion by deleteLater waits for the event loop. Delivering the DeferredDelete events here
    // stands for the loop's next turn after the click.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldest.isNull()) << "the pushed-out entry is released";
    EXPECT_EQ(Window().miFileList->actions().size(), schematic::TRecentFiles::kMaxEntries);
}

// --export stays on for the rest of the run: File > Open and the recent-files list split too.
TEST_F(RecentFilesInTheViewer, ExportModeSplitsDrawingsOpenedLater)
{
    const support::Bytes drawing = support::Concat({support::HeaderRecord(0), support::LineRecord(1, 1, 20, 1, 1)});
    const QString first = Drawing(QStringLiteral("first.s01"), drawing);
    const QString opened = Drawing(QStringLiteral("opened.s01"), drawing);
    Start({QStringLiteral("--export"), first});
    ASSERT_TRUE(tk::FileExists(mDir.Path(QStringLiteral("first/Line.s01"))));
    // The start has already split this file. Removing the result means that a Line.s01 found here
    // later can come only from the click on the recent entry.
    ASSERT_TRUE(QDir(mDir.Path(QStringLiteral("first"))).removeRecursively());

    mDialogs.openAnswers.push_back(opened);
    Window().miFileOpen->trigger();
    EXPECT_EQ(Window().CurrentFile, opened);
    EXPECT_TRUE(tk::FileExists(mDir.Path(QStringLiteral("opened/Line.s01")))) << "opened with File > Open";

    Window().miFileList->actions().at(0)->trigger();
    EXPECT_EQ(Window().CurrentFile, first);
    EXPECT_TRUE(tk::FileExists(mDir.Path(QStringLiteral("first/Line.s01")))) << "chosen from the recent files";
}

} // namespace
