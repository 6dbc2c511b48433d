/*
 * Gives each settings test its own INI path, scripted dialogs and a main window that counts
 * requests, published through settings::mainWindow for as long as the fixture lives.
 */
#pragma once
#include "settings/MainWindowLink.h"
#include "toolkit/FileIO.h"
#include "toolkit/IniFile.h"
#include "toolkit/Services.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A settings file in a fresh directory, scripted dialogs, and a stand-in main window that
// counts repaint requests.
namespace settingstest {

class FakeMainWindow : public settings::MainWindowLink {
public:
    int repaints = 0;
    int settingsChanges = 0;
    tk::Pen pen{0x00123456, tk::psDashDot, 1};

    void Repaint() override { ++repaints; }
    void SettingsChanged() override { ++settingsChanges; }
    tk::Pen CurrentPen() const override { return pen; }
};

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() { settings::mainWindow = &mMainWindow; }
    ~SettingsTest() override { settings::mainWindow = nullptr; }

    void WriteIni(const QByteArray& text) { tk::WriteFileAtomically(mPath, text); }
    QByteArray IniText() const { return tk::FileExists(mPath) ? tk::ReadWholeFile(mPath) : QByteArray(); }
    QString Value(const QString& section, const QString& key) const
    {
        // The default marks an absent key, so a check against it differs from one against a stored
        // value.
        return tk::IniFile(mPath).ReadString(section, key, QStringLiteral("<missing>"));
    }

    QTemporaryDir mDir;
    // The initialiser uses mDir, so mDir must stay declared above it.
    QString mPath = mDir.filePath(QStringLiteral("schematic.ini"));
    tk::ScriptedDialogService mDialogs;
    // Declared after mDialogs, so it is built later and destroyed before it.
    tk::ServiceOverride mServices{mDialogs};
    FakeMainWindow mMainWindow;
};

} // namespace settingstest
