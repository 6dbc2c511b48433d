/*
 * Splits the listed drawings one after another into files by record type and reports whether all
 * of them were split. RunSplit builds one reader table and lends it to SplitDrawing for each path;
 * SplitDrawing reduces the outcome to true or false, which decides the exit status.
 */
#include "SplitCommand.h"
#include "BatchCommand.h"
#include "ExitCodes.h"
#include "core/Loader.h"
#include "records/Header.h"
#include "records/Readers.h"
#include "toolkit/Errors.h"
#include "toolkit/Services.h"

namespace s01 {

namespace {

// One drawing split as the viewer splits it; true when the whole file was split.
bool SplitDrawing(const QString& path, const core::ReaderTable& readers)
{
    // The sink and the object list are new for each drawing, so no objects carry over to the next
    // one.
    tk::DialogMessageSink messages;
    core::ObjectList objects;
    core::LoadOptions options;
    options.exportMode = true;
    try {
        const core::LoadResult result = core::LoadDrawingFile(path, readers, messages, objects, options);
        // A load can find the file and still stop partway, so both flags are needed for success.
        return result.found && result.completed;
    } catch (const tk::Error&) {
        // Called inside the handler, while there is a current exception to show. Only tk::Error
        // counts as one failed drawing; another kind of exception ends the whole run.
        tk::ShowCurrentException();
        return false;
    }
}

} // namespace

SplitJob SplitJobFrom(const ParsedArguments& arguments) { return SplitJob{arguments.positional}; }

int RunSplit(const SplitJob& job)
{
    // Declared before the readers that are built from it, so it outlives them.
    records::PageState page;
    const core::ReaderTable readers = records::SplitReaders(page);
    bool allSplit = true;
    // SplitDrawing stands to the left of && so that it runs after an earlier failure too; the
    // other way round, the first false would skip all later drawings.
    for (const QString& drawing : job.drawings)
        allSplit = SplitDrawing(drawing, readers) && allSplit;
    return allSplit ? kExitSuccess : kExitJobFailed;
}

Command SplitCommand()
{
    CommandSyntax syntax;
    syntax.name = QStringLiteral("split");
    syntax.summary = QStringLiteral("Split drawings into one file per record type, as the viewer's --export does.");
    syntax.description = QStringLiteral(
        "Loads each DRAWING in turn as the viewer loads it in export mode and writes, into the directory "
        "named after the drawing's path without its extension (created when missing), the files "
        "Bitmap.s01, Junction.s01, DocBox.s01, Line.s01 and Annotate.s01. Each holds the header records "
        "and, in file order, the records of its type, byte for byte as in the drawing; type 0x60 and "
        "0x40 records go to none of them. A split file that exists is replaced.\n\n"
        "Each type 0x40 record prints \"0x40\" on standard error. A missing drawing prints \"File "
        "'DRAWING' not found\"; a record of an unknown type prints its file offset and \"Type XX\" and "
        "ends that drawing's split, whose files keep what was written up to that record. Either way "
        "the next drawing is still split, and the exit status is 1 at the end.");
    syntax.arguments = {{QStringLiteral("DRAWING"), QStringLiteral("A .s01 drawing to split."), true}};
    syntax.examples = {QStringLiteral("s01 split board.s01            # writes board/Bitmap.s01, board/Line.s01, ...")};
    return Batched(Command{syntax, [](const ParsedArguments& arguments) { return RunSplit(SplitJobFrom(arguments)); },
                           [](const ParsedArguments&) { return false; }},
                   BatchOutput{});
}

} // namespace s01
