// Writes a drawing for timing the programs: make-large-drawing OUT.s01 big|huge|lines|ten-symbols [SEED]
#include "LargeDrawing.h"
#include "toolkit/ToolArguments.h"
#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
    const tk::ToolSyntax syntax{QStringLiteral("make-large-drawing"), QStringLiteral("OUT.s01 big|huge|lines|ten-symbols [SEED]"),
                                QStringLiteral("Writes a seeded drawing of the named kind (default seed 1) for timing the programs."),
                                2, 3};
    const tk::ToolArguments arguments(syntax, argc, argv);
    // Leaves before the operands are indexed.
    if (arguments.Finished())
        return arguments.ExitCode();
    const QStringList& operands = arguments.Operands();
    // An unknown kind gives an empty optional, tested together with the seed below.
    const auto recipe = bench::RecipeNamed(operands[1]);
    // Stays true when no seed is given, as only the conversion changes it. The flag is needed
    // because a failed conversion returns 0, which is also a valid seed.
    bool seedIsNumber = true;
    const std::uint64_t seed = operands.size() > 2 ? operands[2].toULongLong(&seedIsNumber) : 1;
    // Both checks come before the write, so a bad command leaves an existing output file
    // untouched.
    if (!recipe || !seedIsNumber) {
        std::fprintf(stderr, "make-large-drawing: the kind must be big, huge, lines or ten-symbols and SEED a number\n%s\n",
                     qPrintable(tk::ToolArguments::UsageLine(syntax)));
        return 2;
    }
    support::WriteFile(operands[0], bench::MakeDrawing(*recipe, seed));
    return 0;
}
