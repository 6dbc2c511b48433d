// Writes the seed inputs of every fuzz target into <directory>/<target>/seed-<n>.
#include "FuzzTargets.h"
#include "Seeds.h"
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed directory>\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const fuzz::Target& target : fuzz::Targets()) {
        const QString name = QString::fromUtf8(target.name.data(), static_cast<qsizetype>(target.name.size()));
        if (!root.mkpath(name)) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(root.filePath(name)));
            return 1;
        }
        int n = 0;
        for (const support::Bytes& seed : fuzz::SeedsFor(target.name))
            support::WriteFile(root.filePath(QStringLiteral("%1/seed-%2").arg(name).arg(++n)), seed);
    }
    return 0;
}
