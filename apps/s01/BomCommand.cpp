/*
 * Defines the bom command, from its command line to its output. BomJobFrom turns the parsed
 * arguments into a job, and RunBom loads the drawing, collects its components, groups them and
 * writes the list. BomCommand describes the syntax and passes the single-drawing form through
 * Batched, which adds the handling of several drawings. The same format list serves the option,
 * the job and the file ending, so these agree.
 */
#include "BomCommand.h"
#include "BatchCommand.h"
#include "BillOfMaterials.h"
#include "ExitCodes.h"
#include "LoadedDrawing.h"
#include "TextOutput.h"

namespace s01 {

namespace {
// The order matters: RunBom writes CSV for the first entry and JSON for the other.
const QStringList kFormats{QStringLiteral("csv"), QStringLiteral("json")};
}

// Needs at least one positional argument and looks at the first alone; Batched calls the single
// form with exactly one.
BomJob BomJobFrom(const ParsedArguments& arguments)
{
    return BomJob{arguments.positional.first(), arguments.Value(QStringLiteral("o")), ChosenFormat(arguments, kFormats)};
}

int RunBom(const BomJob& job)
{
    const LoadedDrawing drawing(job.drawing);
    QStringList warnings;
    // CollectComponents adds to warnings as it works. They are written after the list, so output
    // that fails with an exception leaves them unsaid, and they do not change the exit status.
    const std::vector<BomLine> lines = BomLines(CollectComponents(drawing.Symbols(), warnings));
    WriteTextOutput(job.output, job.format == kFormats.first() ? BomCsv(lines) : BomJson(lines));
    WriteWarnings(warnings);
    return kExitSuccess;
}

Command BomCommand()
{
    CommandSyntax syntax;
    syntax.name = QStringLiteral("bom");
    syntax.summary = QStringLiteral("Write the bill of materials of a drawing as CSV or JSON.");
    syntax.description = QStringLiteral(
        "Loads DRAWING as the viewer does and lists its parts: every bitmap symbol is one unit of the "
        "part its designation names, so the units of one part (U1:A, U1:B) count once. Parts of the same "
        "value and package share one line.\n\n"
        "CSV: the heading Reference,Value,Package,Quantity, then one line per value and package with its "
        "references in natural order (R2 before R10) joined by \", \"; lines in the order of their first "
        "references, ending with CR LF; texts are the Windows-1252 bytes of the records. JSON (UTF-8): "
        "{\"parts\": [{\"references\", \"value\", \"package\", \"quantity\"}]} in the same order.\n\n"
        "A symbol without a designation is left out, and a unit whose value or package differs from its "
        "part's first unit keeps the first unit's texts; both are warned about on standard error and the "
        "exit status stays 0. A drawing that is missing or holds a record of an unknown type is an error "
        "and nothing is written.");
    syntax.arguments = {{QStringLiteral("DRAWING"), QStringLiteral("The .s01 drawing to list."), false}};
    syntax.options = {
        {{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("FILE"),
         QStringLiteral("Where the list goes (replaced whole); default: standard output."), false},
        FormatOption(kFormats, QStringLiteral("The form of the list.")),
    };
    syntax.examples = {QStringLiteral("s01 bom board.s01 > board-bom.csv"),
                     QStringLiteral("s01 bom board.s01 --format json -o board-bom.json")};
    // The single form goes in with what a batch needs to know. -o is refused for a batch, although
    // Items hands each child its own. The ending follows the format, so --format json turns
    // board.s01 into board.json. Several drawings must have --out-dir, since their lists would
    // otherwise all go to standard output. The last function drops the job it builds: it is called
    // for the exception a bad option raises, which then appears once and not once per drawing.
    return Batched(Command{syntax, [](const ParsedArguments& arguments) { return RunBom(BomJobFrom(arguments)); }},
                   BatchOutput{{QStringLiteral("o")},
                               [](const ParsedArguments& arguments) {
                                   return QLatin1Char('.') + ChosenFormat(arguments, kFormats);
                               },
                               true, [](const ParsedArguments& arguments) { BomJobFrom(arguments); }});
}

} // namespace s01
