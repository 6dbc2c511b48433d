/*
 * Derives a netlist from a drawing's geometry and writes it in one of two text forms. The runner
 * loads the drawing, finds the connections, writes the netlist and finally reports the warnings
 * gathered on the way. The format list is shared by the argument conversion, the runner, the
 * option's help and the batch extension, so these agree on the accepted names.
 */
#include "NetlistCommand.h"
#include "BatchCommand.h"
#include "ExitCodes.h"
#include "LoadedDrawing.h"
#include "NetlistWriters.h"
#include "TextOutput.h"
#include "toolkit/FileIO.h"

namespace s01 {

namespace {
// The order matters: RunNetlist and the batch extension callback take the first entry to mean
// KiCad and treat anything else as JSON. A further format needs its own branch in both places.
const QStringList kFormats{QStringLiteral("kicad"), QStringLiteral("json")};
}

NetlistJob NetlistJobFrom(const ParsedArguments& arguments)
{
    // An empty output is kept as it is and stands for standard output. The format is resolved
    // here, so RunNetlist can compare it directly with the list.
    return NetlistJob{arguments.positional.first(), arguments.Value(QStringLiteral("o")),
                      ChosenFormat(arguments, kFormats)};
}

int RunNetlist(const NetlistJob& job)
{
    // Throws when the load fails, which is before any output, so an existing netlist file keeps
    // its content.
    const LoadedDrawing drawing(job.drawing);
    // Collected in a list and not printed at once, so that they can follow the netlist.
    QStringList warnings;
    const Netlist netlist = ConnectionsOf(drawing.Objects(), warnings);
    // KiCad's form records where the netlist came from, by file name without the folders; the JSON
    // form has no such field, so its writer takes just the netlist.
    WriteTextOutput(job.output, job.format == kFormats.first()
                                    ? KicadNetlist(netlist, tk::ExtractFileName(job.drawing))
                                    : JsonNetlist(netlist));
    // Comes after the output, so a write that throws is not preceded by warnings about a netlist
    // that was not delivered. Warnings leave the exit status at success.
    WriteWarnings(warnings);
    return kExitSuccess;
}

Command NetlistCommand()
{
    CommandSyntax syntax;
    syntax.name = QStringLiteral("netlist");
    syntax.summary = QStringLiteral("Write the parts and nets that a drawing's wires show, for a PCB tool.");
    // This text repeats the rules of ConnectionsOf by hand and has to change with them. The 8
    // pixels below an annotation, for instance, are kLabelReach in Connectivity.h and are not
    // taken from there.
    syntax.description = QStringLiteral(
        "Loads DRAWING as the viewer does and finds its connections from the geometry alone: no font, "
        "colour or line type matters. The rules:\n\n"
        "Points are the two ends of every line segment (every line type is a wire), the tip of every drawn "
        "pin of each symbol's shown unit (the last pixel of the pin line; hidden pins are not drawn and "
        "join nothing) and the centre of every junction dot. Items that share a point are joined. A point "
        "that lies on a line segment joins that segment: a wire ending on another (a T) or a pin tip on a "
        "wire. Two segments that only cross are not joined, unless a junction dot sits on the crossing.\n\n"
        "An annotation names a net: from its anchor (the record's x and y, the left end of the text's "
        "baseline, 10 pixels left of where the text starts) look straight down from 0 to 8 pixels; the "
        "first line segment met names that segment's net (the first in file order among segments at the "
        "same distance). Annotations with no segment there name nothing. Nets labelled with the same "
        "text are one net, as power labels such as GND or +5V join every wire they sit on. A net labelled "
        "with two different texts takes the first in file order. A net without a label is named "
        "Net-(REF-PIN) after its first pin. Nets without pins are left out.\n\n"
        "Parts: the units of one designation (U1:A, U1:B) are one part, with the value and package of "
        "the first unit in file order; pins are named by their pin numbers. References, pins and net "
        "names are in natural order (R2 before R10).\n\n"
        "--format kicad writes the s-expression netlist (export version E) that KiCad's PCB editor "
        "imports, with the package text as footprint; json writes {\"components\": [{\"reference\", "
        "\"value\", \"package\"}], \"nets\": [{\"name\", \"nodes\": [{\"reference\", \"pin\"}]}]}. Both are "
        "UTF-8.\n\n"
        "Warnings on standard error, with exit status 0: a pin tip that no other item reaches, a wire end "
        "that meets nothing on a net without a label (a labelled stub or rail may end freely), a net "
        "labelled with two texts, a drawn pin without a number and a symbol without a designation (both "
        "left out). A drawing that is missing or holds a record of an unknown type is an error and nothing "
        "is written.");
    syntax.arguments = {{QStringLiteral("DRAWING"), QStringLiteral("The .s01 drawing to read."), false}};
    // The output is optional, unlike in commands that must have a file, because the netlist can go
    // to a pipe as in the second example below.
    syntax.options = {
        {{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("FILE"),
         QStringLiteral("Where the netlist goes (replaced whole); default: standard output."), false},
        FormatOption(kFormats, QStringLiteral("The form of the netlist.")),
    };
    syntax.examples = {QStringLiteral("s01 netlist board.s01 -o board.net"),
                     QStringLiteral("s01 netlist board.s01 --format json | jq '.nets[].name'")};
    // The last callback builds a job and discards it, so it matters only through an exception
    // thrown while the arguments are converted; it loads no drawing and writes nothing itself.
    return Batched(
        Command{syntax, [](const ParsedArguments& arguments) { return RunNetlist(NetlistJobFrom(arguments)); }},
        BatchOutput{{QStringLiteral("o")},
                    [](const ParsedArguments& arguments) {
                        // Must match the choice made in RunNetlist, or a batch would give files
                        // the wrong extension: "kicad" leads to .net and "json" to .json.
                        return ChosenFormat(arguments, kFormats) == kFormats.first() ? QStringLiteral(".net")
                                                                                     : QStringLiteral(".json");
                    },
                    true, [](const ParsedArguments& arguments) { NetlistJobFrom(arguments); }});
}

} // namespace s01
