/*
 * Checks where the toolkit puts its settings file, that the work area has a size, and how dialogs
 * and escaping errors reach the installed service. The settings tests change environment variables
 * of the whole process, so they must put them back for the tests that follow. The service tests
 * install a scripted service for their own scope and read what it recorded.
 */
#include "toolkit/App.h"
#include "toolkit/Errors.h"
#include "toolkit/Services.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(App, SettingsFileFollowsTheConfigDirectoryVariable)
{
    QTemporaryDir dir;
    // While this is set it wins over the program's directory.
    qputenv("S01_CONFIG_DIR", dir.path().toUtf8());
    EXPECT_EQ(tk::App::SettingsPath("schematic"), QDir(dir.path()).filePath("schematic.ini"));
    qunsetenv("S01_CONFIG_DIR");
    // The test binary's directory is writable: a portable settings file beside it.
    EXPECT_EQ(tk::App::SettingsPath("schematic"), QDir(tk::App::ExeDir()).filePath("schematic.ini"));
    // Without a name the file is called after the running program.
    EXPECT_EQ(tk::App::SettingsPath(), QDir(tk::App::ExeDir()).filePath("toolkit_tests.ini"));
}

// An installed program's directory that cannot be written, even by root.
const QString kUnwritableDir = QStringLiteral("/proc/self");

TEST(App, WithoutAWritableProgramDirectoryTheSettingsFileIsInTheConfigHome)
{
    QTemporaryDir dir;
    // Saved because both variables are overwritten below. qgetenv gives an empty array for an
    // unset variable, which the end of the test uses to decide whether to unset or restore.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    // Must be out of the way, as it takes precedence over the directories tested here.
    qunsetenv("S01_CONFIG_DIR");
    // Not created here, so that the check below can tell that the lookup made it.
    const QString configHome = QDir(dir.path()).filePath("config");
    qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
    EXPECT_EQ(tk::App::SettingsPathFor("schematic", kUnwritableDir), QDir(configHome).filePath("schematic.ini"));
    EXPECT_TRUE(QDir(configHome).exists()) << "made so that the file can be written";

    // Without this variable the config home falls back to .config under HOME.
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", dir.path().toUtf8());
    EXPECT_EQ(tk::App::SettingsPathFor("schematic", kUnwritableDir), QDir(dir.path()).filePath(".config/schematic.ini"));
    EXPECT_EQ(tk::App::SettingsPathFor("schematic", dir.path()), QDir(dir.path()).filePath("schematic.ini"))
        << "a writable program directory keeps a portable settings file";

    // The checks above are EXPECTs, which do not end the test, so this also runs after one of them
    // has failed.
    qputenv("HOME", oldHome);
    if (oldConfigHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfigHome);
}

TEST(App, WorkAreaIsNeverEmpty)
{
    const QRect area = tk::App::WorkArea();
    EXPECT_GT(area.width(), 0);
    EXPECT_GT(area.height(), 0);
}

TEST(Services, GuardedHandlersShowEscapingErrorsThroughTheInstalledService)
{
    tk::ScriptedDialogService fake;
    tk::ServiceOverride use(fake);
    tk::Guarded([] { throw tk::FileError("Cannot open file \"x\""); });
    tk::Guarded([] { throw tk::ConvertError("'x' is not a valid integer value"); });
    tk::Guarded([] { throw std::runtime_error("plain"); });
    // Not a std::exception, so only a catch-all handler can keep it from escaping.
    tk::Guarded([] { throw 42; });
    // Nothing is thrown here: the handler's own message goes through as a message and adds no
    // error.
    tk::Guarded([] { tk::Services().ShowMessage("0x40"); });
    // What is not one of the toolkit's errors is shown as an error with an empty message.
    EXPECT_EQ(fake.errors, QStringList({"Cannot open file \"x\"", "'x' is not a valid integer value", "", ""}));
    EXPECT_EQ(fake.messages, QStringList{"0x40"});
}

TEST(Services, ScriptedAnswersComeInOrderAndCancelWhenExhausted)
{
    tk::ScriptedDialogService fake;
    tk::ServiceOverride use(fake);
    // The nullopt is a scripted cancel. The third call below finds the list used up and gets the
    // same result.
    fake.openAnswers = {QString("a.s01"), std::nullopt};
    fake.yesNoAnswers = {true};
    EXPECT_EQ(tk::Services().OpenFile({}), QString("a.s01"));
    EXPECT_EQ(tk::Services().OpenFile({}), std::nullopt);
    EXPECT_EQ(tk::Services().OpenFile({}), std::nullopt);
    EXPECT_TRUE(tk::Services().AskYesNo("Overwrite existing file 'x' ?"));
    EXPECT_FALSE(tk::Services().AskYesNo("again"));
    // The second question had no answer left, counted as no, and was still recorded.
    EXPECT_EQ(fake.questions.size(), 2);
}

} // namespace
