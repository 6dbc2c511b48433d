// viewer-shots OUTDIR DRAWING: saves pictures of the viewer's windows on DRAWING (offscreen):
// main.png, inspector.png, help.png, preview.png. Settings come from $S01_CONFIG_DIR.
#include "apps/schematic/Help.h"
#include "apps/schematic/Preview.h"
#include "apps/schematic/SchematicWin.h"
#include "apps/schematic/SchematicApp.h"
#include "core/ObjectList.h"
#include "records/Bitmap.h"
#include "bmpdebug/BmpDebugWindow.h"
#include "toolkit/App.h"
#include "toolkit/Services.h"
#include "toolkit/ToolArguments.h"
#include <QDir>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Pending events run before grab(), so paints and layouts the window has queued are finished in
// the picture. A picture that cannot be written is reported on standard error and the run goes on
// with the next.
void Save(QWidget& widget, const QDir& dir, const QString& name)
{
    QCoreApplication::processEvents();
    const QString path = dir.filePath(name);
    if (!widget.grab().save(path))
        std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
}

// Gives the first bitmap whose designation matches, else the first bitmap in list order, and null
// only when the list holds no bitmap. The list keeps ownership, so the pointer is good only while
// that object lives.
const records::Bitmap* SymbolNamed(const core::ObjectList& objects, const std::string& designation)
{
    const records::Bitmap* first = nullptr;
    for (const auto& object : objects) {
        if (!object->IsKind("Bitmap"))
            continue;
        // The kind check above is what makes this unchecked cast valid.
        const auto* symbol = static_cast<const records::Bitmap*>(object.get());
        if (!first)
            first = symbol;
        if (symbol->DesignationText() == designation)
            return symbol;
    }
    return first;
}

} // namespace

int main(int argc, char** argv)
{
    const tk::ToolArguments arguments(
        {QStringLiteral("viewer-shots"), QStringLiteral("OUTDIR DRAWING [SYMBOL]"),
         QStringLiteral("Saves pictures of the viewer's windows on DRAWING into OUTDIR: main.png, inspector.png,\n"
                        "help.png, preview.png; SYMBOL names the symbol the inspector shows."),
         2, 3},
        argc, argv);
    if (arguments.Finished())
        return arguments.ExitCode();
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tk::Application application(argc, argv);
    const QDir out(arguments.Operands()[0]);
    // Made absolute before the working directory changes below; a relative path would then point
    // into the temporary directory.
    const QString drawing = QFileInfo(arguments.Operands()[1]).absoluteFilePath();
    const std::string symbolName = arguments.Operands().size() > 2 ? arguments.Operands()[2].toLocal8Bit().toStdString() : "";
    QTemporaryDir workDir; // the inspector's table goes here
    QDir::setCurrent(workDir.path());
    tk::ScriptedDialogService dialogs;
    // Comes after the application object, whose constructor installs the Qt dialogs. Being
    // declared after `dialogs`, the override is also destroyed before the service it refers to.
    tk::ServiceOverride scripted(dialogs);

    schematic::SchematicApp app({drawing});
    schematic::TForm1& window = *app.Form1;
    window.show();
    QCoreApplication::processEvents();
    const records::Bitmap* symbol = window.ObjectList() ? SymbolNamed(*window.ObjectList(), symbolName) : nullptr;
    if (symbol) {
        core::Rect extent;
        symbol->Extent(extent);
        // One unit in from the corner, so the point is off the symbol's edge: an extent starting
        // at (100, 50) gives (101, 51).
        window.FormMouseMove(extent.left + 1, extent.top + 1);
    }
    Save(window, out, QStringLiteral("main.png"));
    if (window.frmPreview())
        Save(*window.frmPreview(), out, QStringLiteral("preview.png"));
    if (symbol) {
        app.frmBmpDebug->LoadSymbol(*symbol);
        app.frmBmpDebug->show();
        Save(*app.frmBmpDebug, out, QStringLiteral("inspector.png"));
        app.frmBmpDebug->hide();
    }
    window.Help2Click();
    // Rows count from 0, so this selects the second one.
    window.frmHelp()->lvOptions->selectRow(1);
    Save(*window.frmHelp(), out, QStringLiteral("help.png"));
    // What the scripted dialogs collected would otherwise go unseen; it does not change the exit
    // code.
    for (const QString& message : dialogs.messages)
        std::fprintf(stderr, "message: %s\n", qPrintable(message));
    return 0;
}
