/*
 * Appends bitmap symbols made from pictures to a drawing held in memory and saves the result once
 * at the end. One drawing object and one message sink pass through opening, inserting and saving,
 * in that order. A failed step returns the failure status before the save, which keeps the output
 * file all or nothing.
 */
#include "InsertCommand.h"
#include "ExitCodes.h"
#include "apps/symbolinsert/DrawingImage.h"
#include "toolkit/Services.h"

namespace s01 {

InsertJob InsertJobFrom(const ParsedArguments& arguments)
{
    // The first positional is the drawing and mid(1) takes the rest: "board.s01 opamp.bmp
    // diode.bmp" gives the drawing board.s01 and the pictures opamp.bmp and diode.bmp, in that
    // order.
    return InsertJob{arguments.positional.first(), arguments.positional.mid(1), arguments.Value(QStringLiteral("o"))};
}

int RunInsert(const InsertJob& job)
{
    tk::DialogMessageSink messages;
    symbolinsert::DrawingImage drawing;
    // A drawing whose last record is cut short is refused as it opens: the message of the open
    // says where that record starts.
    if (!symbolinsert::OpenDrawing(job.drawing, drawing, messages) || drawing.CutShort())
        return kExitJobFailed;
    // Each picture extends the same in-memory drawing, so list order becomes record order. If the
    // second of three fails, the symbol already appended for the first is dropped with the drawing
    // and the third is not tried.
    for (const QString& picture : job.pictures) {
        if (!symbolinsert::InsertSymbol(drawing, picture, messages))
            return kExitJobFailed;
    }
    // Keep this as the sole write and after the loop: the output may be the input drawing itself,
    // and an earlier write would replace it with a partly extended one.
    symbolinsert::SaveDrawing(drawing, job.output);
    return kExitSuccess;
}

Command InsertCommand()
{
    CommandSyntax syntax;
    syntax.name = QStringLiteral("insert");
    syntax.summary = QStringLiteral("Append bitmap symbols made from pictures to a drawing, as symbolinsert does.");
    syntax.description = QStringLiteral(
        "Reads DRAWING's bytes and appends, for each PICTURE in the given order, the record of a new "
        "one-unit bitmap symbol built from it as symbolinsert builds it: at (100, 100), designation "
        "NewBitmap, value NameMe, package BITMAP, no pins, every pixel whose colour differs from the "
        "top-left pixel's taken as ink. The drawing's own bytes are kept exactly. The result is written "
        "to OUT, which may be DRAWING itself, and replaces it whole.\n\n"
        "A missing drawing prints \"File 'DRAWING' not found\"; a drawing whose last record runs past its "
        "end prints where that record starts; a missing picture prints \"An unspecified error occurred\"; "
        "a file that is not a picture prints which file it is. In each case the exit status is 1 and OUT is "
        "not written.");
    // The repeatable PICTURE has to stay last, because InsertJobFrom takes everything after the
    // first positional as pictures.
    syntax.arguments = {{QStringLiteral("DRAWING"), QStringLiteral("The .s01 drawing to extend."), false},
                      {QStringLiteral("PICTURE"), QStringLiteral("A picture file (BMP or any format Qt reads)."), true}};
    syntax.options = {{{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("OUT"),
                     QStringLiteral("The drawing to write; replaced atomically."), true}};
    syntax.examples = {QStringLiteral("s01 insert board.s01 opamp.bmp diode.bmp -o board.s01")};
    return Command{syntax, [](const ParsedArguments& arguments) { return RunInsert(InsertJobFrom(arguments)); }};
}

} // namespace s01
