/*
 * Turns a `pack` command line into a packed picture file. The callback in PackCommand passes the
 * parsed arguments through PackJobFrom to RunPack, which reads, packs and writes in one
 * expression. RunPack has no failing status of its own, so a failure reaches the caller only as an
 * exception.
 */
#include "PackCommand.h"
#include "ExitCodes.h"
#include "apps/monopack/PackPicture.h"
#include "toolkit/FileIO.h"
#include "toolkit/Picture.h"

namespace s01 {

PackJob PackJobFrom(const ParsedArguments& arguments)
{
    // first() needs a non-empty list, so this must be given arguments that already hold a PICTURE.
    return PackJob{arguments.positional.first(), arguments.Value(QStringLiteral("o"))};
}

int RunPack(const PackJob& job)
{
    // The calls run from the inside out: OUT is touched only after the picture has been read and
    // packed, so an exception from either step leaves an existing file as it was.
    tk::WriteFileAtomically(job.output, monopack::PackPicture(tk::ReadPicture(job.picture)));
    return kExitSuccess;
}

Command PackCommand()
{
    CommandSyntax syntax;
    syntax.name = QStringLiteral("pack");
    syntax.summary = QStringLiteral("Pack a picture into a one-bit-per-pixel file, as monopack does.");
    syntax.description = QStringLiteral(
        "Loads PICTURE, enlarges it with white to a width and height of 10 k + 1 pixels (its pixels stay at "
        "the top left) and writes monopack's packed file: the byte 0x00, then the rows top first, "
        "ceil(width / 8) bytes each, one bit per pixel with the leftmost pixel in the most significant "
        "bit, set where the pixel's colour differs from the top-left pixel's. The file holds no size. A "
        "file that is not a picture is an error and nothing is written.");
    syntax.arguments = {{QStringLiteral("PICTURE"), QStringLiteral("A picture file (BMP or any format Qt reads)."), false}};
    syntax.options = {{{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("OUT"),
                     QStringLiteral("The packed file to write; an existing one is replaced."), true}};
    syntax.examples = {QStringLiteral("s01 pack resistor.bmp -o resistor.bin")};
    return Command{syntax, [](const ParsedArguments& arguments) { return RunPack(PackJobFrom(arguments)); },
                   [](const ParsedArguments&) { return false; }};
}

} // namespace s01
