/*
 * Starts the viewer with various command lines and checks what the run shows, loads and writes.
 * Arguments are worked through in order: an option affects what comes after it, a path is loaded,
 * and the Open dialog appears if nothing counted as handled. Messages and dialogs are recorded in
 * mDialogs, which the tests read once Start has returned. Closing the viewer writes the recent
 * files and the tables, so tests of those call End first, as do loops before their next Start.
 */
#include "ViewerFixture.h"
#include "apps/schematic/Help.h"
#include "apps/schematic/RecentFiles.h"
#include "core/ObjectList.h"
#include "toolkit/App.h"
#include "toolkit/FileIO.h"
#include "toolkit/IniFile.h"
#include <QDir>

namespace {

using support::BitmapRecord;
using support::Concat;
using support::HeaderRecord;
using support::LineRecord;
using viewertest::ViewerTest;
using viewertest::WhenShown;

// The header counts as an object too, so this drawing has a Count of 2. The line gives an export
// something to write as Line.s01.
const support::Bytes kSmallDrawing = Concat({HeaderRecord(0), LineRecord(10, 10, 200, 10, 1)});

class Startup : public ViewerTest {};

TEST_F(Startup, WithoutArgumentsTheOpenDialogOpensAndCancelLeavesAnEmptyWindow)
{
    Start({});

    ASSERT_EQ(mDialogs.dialogsShown.size(), 1u);
    EXPECT_EQ(mDialogs.dialogsShown[0].filter, QStringLiteral("Norvex File (*.s01)"));
    EXPECT_EQ(mDialogs.dialogsShown[0].initialDir, tk::App::ExeDir()) << "no settings file yet";
    ASSERT_NE(Window().ObjectList(), nullptr);
    EXPECT_TRUE(Window().ObjectList()->Empty());
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Form1"));
    EXPECT_FALSE(tk::FileExists(SettingsPath())) << "a cancelled dialog writes nothing";
}

TEST_F(Startup, ExportSplitsOnlyTheFilesNamedAfterIt)
{
    struct Case {
        const char* what;
        bool exportFirst;
        bool split;
    };
    for (const Case& c : {Case{"--export then the path", true, true}, Case{"the path then --export", false, false}}) {
        const QString path = Drawing(QStringLiteral("sheet.s01"), kSmallDrawing);
        // Both cases share one directory, so without this the second would find the Line.s01 that
        // the first one wrote.
        QDir(mDir.Path(QStringLiteral("sheet"))).removeRecursively();
        const QString option = QStringLiteral("--export");
        Start(c.exportFirst ? QStringList{option, path} : QStringList{path, option});

        EXPECT_EQ(tk::FileExists(mDir.Path(QStringLiteral("sheet/Line.s01"))), c.split) << c.what;
        EXPECT_EQ(Window().ObjectList()->Count(), 2u) << c.what << ": the drawing is shown either way";
        // Holds in the second case as well: the option comes too late for the path before it but
        // still switches the mode on.
        EXPECT_TRUE(Window().ExportMode) << c.what;
        EXPECT_TRUE(mDialogs.messages.isEmpty()) << c.what;
        End();
    }
}

TEST_F(Startup, OptionsAreReadInAnyLetterCase)
{
    const QString path = Drawing(QStringLiteral("sheet.s01"), kSmallDrawing);
    Start({QStringLiteral("--eXPort"), path});

    EXPECT_TRUE(tk::FileExists(mDir.Path(QStringLiteral("sheet/Line.s01"))));
    EXPECT_TRUE(mDialogs.messages.isEmpty());
}

TEST_F(Startup, HelpInCapitalsShowsTheHelpWindowThenEndsTheProgram)
{
    // Stays false if the callback does not run or stops at its ASSERT, which leaves only the
    // lambda and not the test.
    bool helpShown = false;
    // The help window is modal and holds up Start until it is closed, so the checks and the reject
    // have to be arranged beforehand and run from inside.
    WhenShown([&] {
        schematic::TfrmHelp* help = Window().frmHelp();
        ASSERT_NE(help, nullptr);
        helpShown = help->isVisible() && help->isModal();
        EXPECT_EQ(help->windowTitle(), QStringLiteral("Schematic - Command Line Error"));
        EXPECT_EQ(help->leCmdLine->text(), tk::App::ExePath() + QStringLiteral(" --HELP"));
        help->reject();
    });
    Start({QStringLiteral("--HELP")});

    EXPECT_TRUE(helpShown);
    EXPECT_TRUE(Window().EndRequested());
    EXPECT_TRUE(mDialogs.messages.isEmpty()) << "no message about an unrecognised parameter";
    EXPECT_TRUE(mDialogs.dialogsShown.empty()) << "help counts as handled: no Open dialog";
}

TEST_F(Startup, FilesAfterHelpAreStillLoadedBeforeTheProgramEnds)
{
    const QString path = Drawing(QStringLiteral("sheet.s01"), kSmallDrawing);
    WhenShown([&] { Window().frmHelp()->reject(); });
    Start({QStringLiteral("--help"), path});

    // The end is a request the window remembers, so the arguments after --help are still worked
    // through.
    EXPECT_TRUE(Window().EndRequested());
    EXPECT_EQ(Window().CurrentFile, path);
    EXPECT_EQ(Window().ObjectList()->Count(), 2u);
    EXPECT_TRUE(mDialogs.messages.isEmpty());
    EXPECT_TRUE(mDialogs.dialogsShown.empty());
}

TEST_F(Startup, AnUnknownOptionIsReportedAndTheFileStillLoads)
{
    const QString path = Drawing(QStringLiteral("sheet.s01"), kSmallDrawing);
    Start({QStringLiteral("--verbose"), path});

    // The message gives the option's name without its dashes.
    EXPECT_EQ(mDialogs.messages, QStringList{QStringLiteral("Parameter 'verbose' not recognised")});
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("sheet.s01"));
    EXPECT_EQ(Window().CurrentFile, path);
    EXPECT_TRUE(mDialogs.dialogsShown.empty());
}

TEST_F(Startup, AnUnknownOptionAloneIsFollowedByTheOpenDialog)
{
    Start({QStringLiteral("--verbose")});

    EXPECT_EQ(mDialogs.messages, QStringList{QStringLiteral("Parameter 'verbose' not recognised")});
    // Unlike --help or a missing file, an unknown option does not count as handled, so the program
    // still asks for a drawing.
    EXPECT_EQ(mDialogs.dialogsShown.size(), 1u);
}

TEST_F(Startup, OneDashMakesAFilePathThatIsReportedNotFound)
{
    Start({QStringLiteral("-export")});

    EXPECT_EQ(mDialogs.messages, QStringList{QStringLiteral("File '-export' not found")});
    EXPECT_TRUE(mDialogs.dialogsShown.empty()) << "a missing file counts as handled";
    EXPECT_FALSE(Window().ExportMode);
}

TEST_F(Startup, SeveralFilesLoadInTurnAndTheEarlierGoToRecentFiles)
{
    const QString first = Drawing(QStringLiteral("one.s01"), kSmallDrawing);
    const QString second = Drawing(QStringLiteral("two.s01"), kSmallDrawing);
    Start({first, second});

    EXPECT_EQ(Window().windowTitle(), QStringLiteral("two.s01"));
    EXPECT_EQ(tk::App::Title(), QStringLiteral("two.s01"));
    // two.s01 is missing because it is still shown: a drawing is listed when it is replaced or
    // when the viewer closes.
    EXPECT_EQ(Window().RecentFiles()->Files(), QStringList{first});
}

TEST_F(Startup, OpenWritesTheChosenPathEvenWhenTheLoadFails)
{
    Start({});
    const QString missing = mDir.Path(QStringLiteral("missing.s01"));
    // Queued after Start, whose own Open dialog would otherwise take this answer. That first
    // dialog finds none and counts as cancelled.
    mDialogs.openAnswers = {missing};
    Window().miFileOpenClick();

    // The path is stored as soon as it is chosen, whether or not the load that follows succeeds.
    EXPECT_EQ(tk::IniFile(SettingsPath()).ReadString(QStringLiteral("Main"), QStringLiteral("File"), QString()), missing);
    EXPECT_EQ(mDialogs.messages, QStringList{QStringLiteral("File '%1' not found").arg(missing)});
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Form1")) << "nothing else changes";
}

TEST_F(Startup, TheOpenDialogStartsInTheDirectoryOfTheLastChoice)
{
    struct Case {
        const char* what;
        QString iniText;
        QString initialDir;
    };
    // A stored file gives its directory with the closing slash, a section without the key gives an
    // empty string, and no section gives the program's directory. [MAIN] also shows that letter
    // case does not matter: if it were not found, the second case would give the program's
    // directory.
    const std::vector<Case> cases = {
        {"last choice stored", QStringLiteral("[Main]\r\nFile=/data/sheets/a.s01\r\n"), QStringLiteral("/data/sheets/")},
        {"section without the key", QStringLiteral("[MAIN]\r\nOther=1\r\n"), QString()},
        {"no section", QStringLiteral("[Font]\r\nx=1\r\n"), tk::App::ExeDir()},
    };
    for (const Case& c : cases) {
        // Replaces the whole settings file, so nothing that the previous run's End wrote reaches
        // this case. It must precede Start, which reads the file for its dialog.
        tk::WriteFileAtomically(SettingsPath(), c.iniText.toUtf8());
        // Records pile up over the runs, and the checks below expect exactly one.
        mDialogs.dialogsShown.clear();
        Start({});
        ASSERT_EQ(mDialogs.dialogsShown.size(), 1u) << c.what;
        EXPECT_EQ(mDialogs.dialogsShown[0].initialDir, c.initialDir) << c.what;
        End();
    }
}

TEST_F(Startup, ClosingKeepsTheShownFileAndWritesTheTablesNamedAfterTheCaption)
{
    const QString path = Drawing(QStringLiteral("sheet1.s01"), kSmallDrawing);
    Start({path});
    End();

    const tk::IniFile ini(SettingsPath());
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Recent Files")), QStringList{QStringLiteral("File1")});
    EXPECT_EQ(ini.ReadString(QStringLiteral("Recent Files"), QStringLiteral("File1"), QString()), path);
    // The name is the caption sheet1.s01 with its extension changed to csv. The drawing holds a
    // header and a line but no symbol, so the table is just its title row, where titles with a
    // space are quoted.
    EXPECT_EQ(tk::ReadWholeFile(mDir.Path(QStringLiteral("sheet1.csv"))),
              QByteArray("Name,Value,Package,Strange,\"H Flip\",\"V Flip\",Angle,Rows,Columns,Comments\r\n"));
}

TEST_F(Startup, ARunWithoutADrawingWritesForm1Csv)
{
    Start({});
    End();

    // With nothing loaded the caption is still Form1, which gives the file its name.
    EXPECT_TRUE(tk::FileExists(mDir.Path(QStringLiteral("Form1.csv"))));
    EXPECT_FALSE(tk::IniFile(SettingsPath()).SectionExists(QStringLiteral("Recent Files")))
        << "an unchanged recent-files list is not written";
}

} // namespace
