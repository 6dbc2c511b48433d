/*
 * Writes the bitmap symbols of a drawing as a CSV table. SymbolsJobFrom gathers the arguments;
 * RunSymbols loads the drawing, builds the whole table in memory and writes it once, to a file or
 * to standard output, so a load that throws leaves no partial table. The lines are held as byte
 * strings, which keeps Windows-1252 text free of a further conversion on the way out.
 */
#include "SymbolsCommand.h"
#include "BatchCommand.h"
#include "Console.h"
#include "ExitCodes.h"
#include "LoadedDrawing.h"
#include "records/Bitmap.h"
#include "bmpdebug/SymbolReport.h"
#include "toolkit/Cp1252.h"
#include "toolkit/FileIO.h"

namespace s01 {

namespace ins = bmpdebug;

SymbolsJob SymbolsJobFrom(const ParsedArguments& arguments)
{
    SymbolsJob job{arguments.positional.first(), arguments.Value(QStringLiteral("o")), std::nullopt};
    // The test is on the option and not on its text, so that an empty comment is not confused with
    // none; without the option the lines get the OK ending.
    if (arguments.Has(QStringLiteral("comment")))
        job.comment = arguments.Value(QStringLiteral("comment"));
    return job;
}

int RunSymbols(const SymbolsJob& job)
{
    const LoadedDrawing drawing(job.drawing);
    // Converted once before the loop, since every symbol line gets the same ending.
    const std::string ending = job.comment ? tk::ToCp1252(*job.comment) : std::string(ins::kOkEnding);
    // The heading goes in first, so a drawing without symbols still gives a table of one line.
    std::vector<std::string> lines{ins::HeadingLine()};
    for (const records::Bitmap* symbol : drawing.Symbols())
        lines.push_back(ins::SymbolLine(*symbol, ending));
    const std::string text = ins::LinesText(lines);
    // The length is passed along, so the copy does not stop at a zero byte in the text.
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    if (job.csv.isEmpty())
        WriteStandardOutput(bytes);
    else
        tk::WriteFileAtomically(job.csv, bytes);
    return kExitSuccess;
}

Command SymbolsCommand()
{
    CommandSyntax syntax;
    syntax.name = QStringLiteral("symbols");
    syntax.summary = QStringLiteral("List the bitmap symbols of a drawing as the viewer's inspector table.");
    syntax.description = QStringLiteral(
        "Loads DRAWING as the viewer does and writes the bitmap inspector's CSV table: the heading line "
        "Name, Value, Package, Strange, \"H Flip\", \"V Flip\", Angle, Rows, Columns, Comments, then one "
        "line per bitmap symbol in file order, as if each were inspected and closed with OK (last item "
        "\"OK\"), or with Next and TEXT as the comment when --comment is given. Every line ends with CR "
        "LF; texts are the Windows-1252 bytes of the records. A drawing that is missing or holds a record "
        "of an unknown type is an error and nothing is written.");
    syntax.arguments = {{QStringLiteral("DRAWING"), QStringLiteral("The .s01 drawing to list."), false}};
    syntax.options = {
        {{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("CSV"),
         QStringLiteral("Where the table goes (replaced whole); default: standard output."), false},
        {{QStringLiteral("comment")}, QStringLiteral("TEXT"),
         QStringLiteral("End every line with TEXT, as Next with TEXT typed as the comment would; written in "
                        "Windows-1252."),
         false},
    };
    syntax.examples = {QStringLiteral("s01 symbols board.s01 > board-symbols.csv"),
                     QStringLiteral("s01 symbols board.s01 --comment \"checked\" -o table.csv")};
    // The last member is null where render passes a check, as SymbolsJobFrom itself refuses no
    // option value.
    return Batched(
        Command{syntax, [](const ParsedArguments& arguments) { return RunSymbols(SymbolsJobFrom(arguments)); }},
        BatchOutput{{QStringLiteral("o")}, [](const ParsedArguments&) { return QStringLiteral(".csv"); }, true, nullptr});
}

} // namespace s01
