/*
 * Exports one bitmap symbol, picked by its position in the drawing, as library text. The arguments
 * are checked in two stages: the conversion to a job rejects an N that is not a number, and the
 * runner rejects one outside the drawing's symbols, since their count is known only after loading.
 * The file is written as the last step, so a failure before it leaves the output alone.
 */
#include "ExportSymbolCommand.h"
#include "ExitCodes.h"
#include "LoadedDrawing.h"
#include "records/Bitmap.h"
#include "bmpdebug/SymbolReport.h"
#include "toolkit/FileIO.h"
#include "toolkit/Services.h"

namespace s01 {

ExportSymbolJob ExportSymbolJobFrom(const ParsedArguments& arguments)
{
    // toInt clears this flag for texts such as "two" or "1.5" and for values that do not fit an
    // int. 0 and -3 pass here and are turned down in RunExportSymbol.
    bool isNumber = false;
    // Read by index, so the caller must supply both DRAWING and N before this conversion runs.
    const QString& numberText = arguments.positional.at(1);
    const int number = numberText.toInt(&isNumber);
    if (!isNumber)
        throw UsageError(QStringLiteral("N must be a whole number, not '%1'").arg(numberText));
    return ExportSymbolJob{arguments.positional.first(), number, arguments.Value(QStringLiteral("o"))};
}

int RunExportSymbol(const ExportSymbolJob& job)
{
    // Must stay alive until the text has been made, because the symbols below are pointers to
    // objects that it owns. A failed load throws here, before N is looked at.
    const LoadedDrawing drawing(job.drawing);
    const std::vector<const records::Bitmap*> symbols = drawing.Symbols();
    // Numbers count from 1: 0 or below is as much out of range as one past the last symbol.
    if (job.number < 1 || static_cast<std::size_t>(job.number) > symbols.size()) {
        tk::Services().ShowMessage(QStringLiteral("Symbol %1 not found: '%2' holds %3 bitmap symbol(s)")
                                       .arg(job.number)
                                       .arg(job.drawing)
                                       .arg(symbols.size()));
        return kExitJobFailed;
    }
    // The range check has passed, so the index is valid: with three symbols, N = 3 reads index 2,
    // and N = 4 has already returned.
    const std::string text = bmpdebug::LibraryText(*symbols[static_cast<std::size_t>(job.number - 1)]);
    // The length is passed explicitly so that the array takes the whole text and does not stop at
    // a zero byte.
    tk::WriteFileAtomically(job.output, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    return kExitSuccess;
}

Command ExportSymbolCommand()
{
    CommandSyntax syntax;
    syntax.name = QStringLiteral("export-symbol");
    syntax.summary = QStringLiteral("Export one bitmap symbol as library text, as the inspector's Export does.");
    syntax.description = QStringLiteral(
        "Loads DRAWING as the viewer does and writes the N-th bitmap symbol (1 for the first, in file "
        "order) as the inspector's Export writes it: 'designation', 'value', \"W H 1\", PARTS, \"1 W H\", "
        "one line per pin of every unit, an empty line, BITMAP and one row per pixel row of the body in "
        "its displayed orientation, with . for paper and # for ink, every line ended by CR LF. FILE is "
        "replaced without a question. An N below 1 or beyond the drawing's symbols is an error and "
        "nothing is written.");
    syntax.arguments = {{QStringLiteral("DRAWING"), QStringLiteral("The .s01 drawing."), false},
                      {QStringLiteral("N"), QStringLiteral("Which bitmap symbol: 1 for the first in the file."), false}};
    // Marked as required because the job has no default to fall back on when the output is empty.
    syntax.options = {{{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("FILE"),
                     QStringLiteral("The library text file to write."), true}};
    syntax.examples = {QStringLiteral("s01 export-symbol board.s01 2 -o u2.lib")};
    return Command{syntax, [](const ParsedArguments& arguments) { return RunExportSymbol(ExportSymbolJobFrom(arguments)); }};
}

} // namespace s01
