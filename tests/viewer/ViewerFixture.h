#pragma once
#include "tests/support/SymbolFixtures.h"
#include "tests/support/TempWorkDir.h"
#include "apps/schematic/SchematicWin.h"
#include "apps/schematic/SchematicApp.h"
#include "toolkit/Services.h"
#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <cstdint>
#include <functional>
#include <memory>

// The viewer started as the program starts it, in a temporary directory that holds its settings
// file, the drawings of the test and the inspector's table; dialogs answer from a script.
namespace viewertest {

// Header page codes of the pages the viewer tests draw on.
constexpr std::int8_t kA4Code = 0; // page index 1
constexpr std::int8_t kA0Code = 4; // 4460 x 3150, the largest page

// Runs `step` once the next modal loop (or the next event processing) has started.
inline void WhenShown(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }

// Runs what the window queued: the paint that a load or a menu command asks for.
inline void Flush() { QCoreApplication::processEvents(); }

class ViewerTest : public ::testing::Test {
protected:
    ViewerTest() : mOldConfigDir(qgetenv("S01_CONFIG_DIR")) { qputenv("S01_CONFIG_DIR", mDir.Dir().toLocal8Bit()); }
    ~ViewerTest() override
    {
        mApp.reset();
        qputenv("S01_CONFIG_DIR", mOldConfigDir);
    }

    // Makes the windows in start-up order and shows the main window with `arguments`.
    void Start(const QStringList& arguments)
    {
        mApp = std::make_unique<schematic::SchematicApp>(arguments, SettingsPath());
        mApp->Form1->show();
        Flush();
    }
    // Closes the main window and destroys the windows, as the program's end does.
    void End()
    {
        mApp->Form1->close();
        mApp.reset();
    }

    schematic::TForm1& Window() { return *mApp->Form1; }
    QString SettingsPath() const { return mDir.Path(QStringLiteral("schematic.ini")); }
    // Writes a drawing file into the test's directory and gives its path.
    QString Drawing(const QString& name, const support::Bytes& bytes) const
    {
        const QString path = mDir.Path(name);
        support::WriteFile(path, bytes);
        return path;
    }

    TempWorkDir mDir;
    QByteArray mOldConfigDir;
    tk::ScriptedDialogService mDialogs;
    tk::ServiceOverride mOverride{mDialogs};
    std::unique_ptr<schematic::SchematicApp> mApp;
};

} // namespace viewertest
