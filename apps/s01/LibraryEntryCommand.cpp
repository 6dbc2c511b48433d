/*
 * Appends a picture, under a given name and package, to a symbol library text. The argument
 * conversion refuses an empty name, so a job that reaches the runner through it has one. The
 * runner then loads the picture, converts both texts to Windows-1252 and hands them over together
 * with the library's path.
 */
#include "LibraryEntryCommand.h"
#include "ExitCodes.h"
#include "apps/picturesource/LibraryEntry.h"
#include "toolkit/Cp1252.h"
#include "toolkit/Picture.h"

namespace s01 {

LibraryEntryJob LibraryEntryJobFrom(const ParsedArguments& arguments)
{
    // The values follow the field order of LibraryEntryJob: picture, name, package, library. All
    // four are strings, so a swapped pair would still compile.
    LibraryEntryJob job{arguments.positional.first(), arguments.Value(QStringLiteral("name")),
                        arguments.Value(QStringLiteral("package")), arguments.Value(QStringLiteral("o"))};
    // The window's Library button stays disabled while the name is empty.
    if (job.name.isEmpty())
        throw UsageError(QStringLiteral("the name must not be empty"));
    // Only the name is checked; an empty package is valid and is passed on as it is.
    return job;
}

int RunLibraryEntry(const LibraryEntryJob& job)
{
    // Arguments are evaluated before the call, so when loading the picture throws, AddToLibrary
    // does not start and the library stays untouched. The conversion can lose characters: an omega
    // in the name is outside Windows-1252 and is written as '?'.
    picturesource::AddToLibrary(job.library, tk::LoadPicture(job.picture), tk::ToCp1252(job.name),
                                tk::ToCp1252(job.package));
    return kExitSuccess;
}

Command LibraryEntryCommand()
{
    CommandSyntax syntax;
    syntax.name = QStringLiteral("library-entry");
    syntax.summary = QStringLiteral("Append a picture to a symbol library text, as picturesource does.");
    // By the size rule in this text, a picture of 41 by 21 pixels has C = 4 and R = 2, giving the
    // lines "4 2 1" and "1 4 2".
    syntax.description = QStringLiteral(
        "Loads PICTURE and appends one entry of the \"PARTS\"/\"BITMAP\" library text to LIBRARY, after "
        "what the file holds, creating it when missing: 'NAME', 'PKG', the grid size line \"C R 1\", "
        "PARTS, \"1 C R\", an empty line, BITMAP, one row \"{  y}\" per pixel row with # for black and . "
        "for every other colour, and a closing empty line, every line ended by CR LF (C and R are the "
        "width and height minus one, divided by 10). Name and package are written in Windows-1252 "
        "exactly as given; a character outside that code page becomes '?'. A file that is not a "
        "picture is an error and the library is left as it was.");
    syntax.arguments = {{QStringLiteral("PICTURE"), QStringLiteral("A picture file (BMP or any format Qt reads)."), false}};
    // The name is required here, yet LibraryEntryJobFrom still checks it, since an option can be
    // given with an empty value.
    syntax.options = {
        {{QStringLiteral("name")}, QStringLiteral("NAME"), QStringLiteral("The symbol's name; must not be empty."), true},
        {{QStringLiteral("package")}, QStringLiteral("PKG"), QStringLiteral("The symbol's package; default: empty."), false},
        {{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("LIBRARY"),
         QStringLiteral("The library text file to append to."), true},
    };
    syntax.examples = {QStringLiteral("s01 library-entry resistor.bmp --name R --package 0805 -o parts.lib")};
    return Command{syntax, [](const ParsedArguments& arguments) { return RunLibraryEntry(LibraryEntryJobFrom(arguments)); }};
}

} // namespace s01
