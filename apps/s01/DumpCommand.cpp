/*
 * Lists a drawing as CSV and, when asked, paints a preview from the figures gathered during the
 * same walk. The command's run function turns the parsed arguments into a job and passes it
 * straight to the runner, so the job struct is all that travels between the two. Further callbacks
 * tell the batch layer whether a preview was asked for and which extension the listing gets.
 */
#include "DumpCommand.h"
#include "BatchCommand.h"
#include "ExitCodes.h"
#include "apps/recorddump/PreviewPainter.h"
#include "apps/recorddump/RecordWalk.h"
#include "toolkit/FileWindow.h"
#include "toolkit/Picture.h"

namespace s01 {

DumpJob DumpJobFrom(const ParsedArguments& arguments)
{
    // An empty value for either option is meaningful to RunDump: no CSV path selects the default
    // one, and no preview path means no picture.
    return DumpJob{arguments.positional.first(), arguments.Value(QStringLiteral("o")),
                   arguments.Value(QStringLiteral("preview"))};
}

int RunDump(const DumpJob& job)
{
    // Decided before the walk because the picture is painted from the figures that the walk
    // returns; a plain listing skips collecting them.
    const auto figures = job.preview.isEmpty() ? recorddump::PreviewFigures::Skip : recorddump::PreviewFigures::Collect;
    tk::FileWindow drawing(job.drawing);
    // With "s01 dump board.s01", job.csv is empty and the listing goes to board.csv.
    const QString csvPath = job.csv.isEmpty() ? recorddump::ListingPath(job.drawing) : job.csv;
    const recorddump::Listing listing = recorddump::WalkDrawingIntoCsv(drawing, csvPath, figures);
    // The walk into the CSV has finished here, so a picture that cannot be saved does not undo the
    // listing.
    if (!job.preview.isEmpty())
        tk::SavePicture(recorddump::RenderPreview(listing.figures), job.preview);
    return kExitSuccess;
}

Command DumpCommand()
{
    CommandSyntax syntax;
    syntax.name = QStringLiteral("dump");
    syntax.summary = QStringLiteral("List the bitmap symbol heads of a drawing as CSV, as recorddump does.");
    syntax.description = QStringLiteral(
        "Walks DRAWING in 16-byte blocks as recorddump does and writes its CSV listing: a heading line "
        "naming the 15 columns (Des, Bmp X Y, A, Val, B/r Rows, B, Que1, Des X Y, Val X Y, Que2, C, Pins, "
        "Que3, Pkg, Offset), then one line per bitmap record head in file order, each line ended by CR LF. Texts "
        "are written as the Windows-1252 bytes of the records. An existing CSV file is replaced.");
    syntax.arguments = {{QStringLiteral("DRAWING"), QStringLiteral("The .s01 drawing to list."), false}};
    syntax.options = {
        {{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("CSV"),
         QStringLiteral("Where the listing goes; default: beside the drawing, its extension replaced by \".csv\"."),
         false},
        {{QStringLiteral("preview")}, QStringLiteral("PNG"),
         QStringLiteral("Also write recorddump's rough preview picture (1088 x 750, black background) as PNG."),
         false},
    };
    syntax.examples = {QStringLiteral("s01 dump board.s01                    # writes board.csv"),
                     QStringLiteral("s01 dump board.s01 -o heads.csv --preview rough.png")};
    // The extension callback ignores its arguments because the listing is CSV whatever options are
    // given.
    return Batched(Command{syntax, [](const ParsedArguments& arguments) { return RunDump(DumpJobFrom(arguments)); },
                           // only the preview draws texts
                           [](const ParsedArguments& arguments) { return arguments.Has(QStringLiteral("preview")); }},
                   BatchOutput{{QStringLiteral("o"), QStringLiteral("preview")},
                               [](const ParsedArguments&) { return QStringLiteral(".csv"); }, false, nullptr});
}

} // namespace s01
