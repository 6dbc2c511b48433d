/*
 * Sets up the application object and answers what programs ask about their surroundings:
 * executable, settings file, title, arguments and work area. Constructing Application puts fonts
 * and dialogs in place before a window can exist, and its notify() then stands between Qt's event
 * loop and exceptions from handlers. Both SettingsPath() forms end in SettingsPathFor(), which
 * chooses the directory.
 */
#include "App.h"
#include "Errors.h"
#include "Font.h"
#include "Services.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>

namespace tk {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    RegisterFontSubstitutions();
    // Static, so the installed service outlives this constructor.
    static QtDialogService qtDialogs;
    InstallServices(qtDialogs);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Qt's event loop does not support exceptions passing through it, so they stop here and the
    // event counts as not handled.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}

namespace App {

namespace {

// Used when no screen tells its work area (no display).
constexpr QRect kFallbackWorkArea(0, 0, 1920, 1040);

QString& TitleText()
{
    static QString title;
    return title;
}

bool DirectoryWritable(const QString& dir) { return QFileInfo(dir).isWritable(); }

} // namespace

QString ExePath()
{
    // Qt knows the path only once an application object exists; before that the Linux link to the
    // running executable is resolved.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}


QString ExeDir() { return QFileInfo(ExePath()).absolutePath(); }

QString SettingsPath(const QString& programName) { return SettingsPathFor(programName, ExeDir()); }

QString SettingsPathFor(const QString& programName, const QString& exeDir)
{
    const QString fileName = programName + QStringLiteral(".ini");
    const QString configured = qEnvironmentVariable("S01_CONFIG_DIR");
    if (!configured.isEmpty())
        return QDir(configured).filePath(fileName);
    const QString beside = QDir(exeDir).filePath(fileName);
    // An existing file wins even in a directory that cannot be written.
    if (QFileInfo::exists(beside) || DirectoryWritable(exeDir))
        return beside;
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        configHome = QDir::home().filePath(QStringLiteral(".config"));
    // The directory may not exist yet, and a settings file could not be created in it then.
    QDir().mkpath(configHome);
    return QDir(configHome).filePath(fileName);
}

// Only the last suffix is dropped: an executable `a.b.c` gives `a.b.ini`.
QString SettingsPath() { return SettingsPath(QFileInfo(ExePath()).completeBaseName()); }

QString Title() { return TitleText(); }

void SetTitle(const QString& title) { TitleText() = title; }

QStringList Arguments()
{
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    return arguments;
}

QRect WorkArea()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // A screen may report an empty area; the fallback then serves as it does without a screen.
        if (area.width() > 0 && area.height() > 0)
            return area;
    }
    return kFallbackWorkArea;
}

void Terminate() { QCoreApplication::quit(); }

} // namespace App

} // namespace tk
