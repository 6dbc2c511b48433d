// Writes the seed inputs of every fuzz target into <directory>/<target>/seed-<n>.
#include "FuzzTargets.h"
#include "Seeds.h"
#include "toolkit/ToolArguments.h"
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    const tk::ToolArguments arguments({QStringLiteral("fuzz_make_seeds"), QStringLiteral("DIRECTORY"),
                                       QStringLiteral("Writes the seed inputs of every fuzz target into DIRECTORY/<target>/seed-<n>."),
                                       1, 1},
                                      argc, argv);
    if (arguments.Finished())
        return arguments.ExitCode();
    const QDir root(arguments.Operands().front());
    for (const fuzz::Target& target : fuzz::Targets()) {
        // The length is passed along because a string_view need not end in a zero byte.
        const QString name = QString::fromUtf8(target.name.data(), static_cast<qsizetype>(target.name.size()));
        // mkpath also makes missing parent directories and succeeds when the path is already
        // there, so a repeated run works.
        if (!root.mkpath(name)) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(root.filePath(name)));
            return 1;
        }
        int n = 0;
        // Numbering starts again at 1 for each target, as in bitmap/seed-1, bitmap/seed-2; files
        // of higher numbers left by an earlier run are not removed.
        for (const support::Bytes& seed : fuzz::SeedsFor(target.name))
            support::WriteFile(root.filePath(QStringLiteral("%1/seed-%2").arg(name).arg(++n)), seed);
    }
    return 0;
}
