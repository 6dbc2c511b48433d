// make-samples DIR: writes the demo drawing demo.s01 and the sample pictures into DIR.
#include "DemoDrawing.h"
#include "DemoPictures.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/QtDiagnostics.h"
#include "toolkit/ToolArguments.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

// Creates the directory, then writes demo.s01 and after it the pictures. A tk::Error in these
// steps ends the run with a message and exit code 1, and files already written stay in place.
int main(int argc, char** argv)
{
    const tk::ToolArguments arguments({QStringLiteral("make-samples"), QStringLiteral("DIRECTORY"),
                                       QStringLiteral("Writes the demo drawing demo.s01 and the sample pictures into DIRECTORY."),
                                       1, 1},
                                      argc, argv);
    if (arguments.Finished())
        return arguments.ExitCode();
    // Qt picks its platform plugin when the application object is constructed, so the choice must
    // be made before that.
    tk::SelectOffscreenPlatform();
    tk::QuietQtDiagnostics();
    QGuiApplication app(argc, argv); // fonts for the logo picture
    const QString directory = arguments.Operands().front();
    try {
        // mkpath also succeeds when the directory already exists, so the tool can run again on the
        // same one.
        if (!QDir().mkpath(directory))
            throw tk::FileError(QStringLiteral("Cannot create directory \"%1\".").arg(directory));
        const support::Bytes demo = samples::DemoDrawing();
        tk::WriteFileAtomically(QDir(directory).filePath(QStringLiteral("demo.s01")),
                                QByteArray(reinterpret_cast<const char*>(demo.data()), static_cast<qsizetype>(demo.size())));
        samples::WriteDemoPictures(directory);
    } catch (const tk::Error& error) {
        std::fprintf(stderr, "make-samples: %s\n", qPrintable(error.Message()));
        return 1;
    }
    return 0;
}
