// The libFuzzer entry of one target, chosen by S01_FUZZ_TARGET when this file is compiled.
#include "FuzzTargets.h"
#include "toolkit/App.h"

namespace {

// Qt's warnings about odd fonts and sizes are expected for fuzzed records; only fatal ones count.
void DropWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        qFatal("%s", qPrintable(message));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropWarnings);
    // The application object (fonts, images) lives until the process ends, as in a program.
    static int appArgc = 1;
    static char* appArgv[] = {(*argv)[0], nullptr};
    static const auto* application = new tk::Application(appArgc, appArgv);
    (void)argc;
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::Target& target = fuzz::TargetNamed(S01_FUZZ_TARGET);
    target.run(fuzz::Input(data, size));
    return 0;
}
